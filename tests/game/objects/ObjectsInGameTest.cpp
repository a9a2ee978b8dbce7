/*
 * Plays teleports, the shop keeper and weapon blows inside a full game session instead of a bare
 * level, because they need popups, weapon selection and real key presses. Tests start a level
 * through PlayWith, add objects to it and wait with StepUntil where the exact moment of a result
 * is not fixed.
 */
#include "engine/physics/Collider.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/objects/scenery/Villagers.h"
#include "tests/support/GameTest.h"

namespace kivra {

namespace {

class ObjectsInGameTest : public GameTest {
protected:
    void PlayWith(std::string_view objects)
    {
        // The padding format yields a ground row of 80 # characters under the H, and the caller's
        // list is inserted as the level's objects.
        PlayLevel(fmt::format("extends: levels/spring\nmap: |\n  ...H\n  {:#>80}\nobjects: {}", "", objects));
    }
};

TEST_F(ObjectsInGameTest, ATeleportCarriesTheHeroAndRearmsAfterTwoSeconds)
{
    PlayWith(R"([{extends: objects/teleport, name: there, at: [7, 1], vars: {to: [50, 1]}},
        {extends: objects/teleport, name: back, at: [55, 1], vars: {to: [2, 1]}, ObjectTeleportMask: {m_hasDestroy: true}}])");
    StepSeconds(0.6f);
    Hold(Key::Right);
    ASSERT_TRUE(StepUntil([] { return Hero().Position().x > 49; }));
    Release(Key::Right);
    // The used teleport is still disabled after 1.8 s and must be enabled within 0.3 s more, which
    // brackets the two seconds.
    StepSeconds(1.8f);
    EXPECT_FALSE(The<Collider>("there").Enabled());
    EXPECT_TRUE(StepUntil([] { return The<Collider>("there").Enabled(); }, 0.3f));
    // Running on from 50 reaches the teleport at 55, which sends the hero to x 2 and, with
    // m_hasDestroy set, removes itself.
    Hold(Key::Right);
    EXPECT_TRUE(StepUntil([] { return Hero().Position().x < 5; }));
    EXPECT_FALSE(World::FindByName("back"));
}

TEST_F(ObjectsInGameTest, TheShopKeeperOpensTheShopAndLeavesWithIt)
{
    PlayWith("[]");
    const Ref<SceneObject> keeper = Place("objects/shop-keeper", {6, 1}, Level());
    Step(5);
    EXPECT_EQ(The<Skeleton>("shop-keeper").Animation(), "wave");
    // Closing a different popup must not send the keeper away; only closing the shop does.
    MainController::ClosePopup(PopupType::Skin);
    Tap("shop-keeper/canvas/open");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(PopupType::ShopIngame); }));
    EXPECT_TRUE(keeper);
    MainController::ClosePopup(PopupType::ShopIngame);
    Step();
    EXPECT_FALSE(keeper);
}

TEST_F(ObjectsInGameTest, AShopKeeperOutOfSightIgnoresItsKey)
{
    PlayWith("[]");
    Place("objects/shop-keeper", {70, 1}, Level());
    // The keeper stands at 70, far from the hero's start, so the key that follows must open
    // nothing.
    Step(5);
    Press(Key::Return);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen(PopupType::ShopIngame));
}

TEST_F(ObjectsInGameTest, OneBlowOfAnyWeaponFlipsALeverOnceAndOpensAChest)
{
    PlayWith("[]");
    int flips = 0;
    GameController::triggerEvent.Add([&] { ++flips; });
    // The weapons are walked by number up to and including Bamboo, so an enumerator placed after
    // it would not be covered.
    for (int weapon = 0; weapon <= int(WeaponName::Bamboo); ++weapon) {
        SCOPED_TRACE(EnumName(WeaponName(weapon)));
        MainController::TryWeapon(WeaponName(weapon));
        for (const char* key : {"objects/lever", "objects/chest"}) {
            // The hero is put back before each target so that every blow starts 1.3 units away
            // from it.
            Hero().SetPosition(Vec2{20, 1});
            const Ref<SceneObject> target = Place(key, {21.3f, 1}, Level());
            StepSeconds(0.5f);
            Press(Key::S, 2);
            StepSeconds(2);
            // An opened chest may already have removed itself, while a lever is still there and
            // would get in the way of the next target.
            if (target)
                target->Destroy();
        }
        // exchange reads each counter and clears it for the next weapon: one flip from the lever,
        // 40 coins from the chest.
        EXPECT_EQ(std::exchange(flips, 0), 1);
        EXPECT_EQ(std::exchange(MainModel::gameInfo->levelCoin, 0), 40);
    }
}

} // namespace

} // namespace kivra
