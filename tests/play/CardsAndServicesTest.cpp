/*
 * Plays short runs through the game to check what cards picked in the in-level shop do, how long
 * they last, and that the game copes with failing services and a queued popup. The fixture swaps
 * the first world's levels for a flat walk to the goal, so pay and strength can be compared
 * exactly. The card tests follow one order: Deal sets the cards on offer, SetMapLevel chooses the
 * level, Boot starts the game and Pick takes a card. They read strength before the first pick, as
 * the baseline for later checks.
 */
#include "device/desktop/Desktop.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/boosts/ShopItem.h"
#include "game/hero/pets/Pet.h"
#include "game/hero/weapons/Weapon.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

// Must match the number of o marks in the map below, since the expected pay is computed from it.
constexpr int kCoinsInLevel = 2;

/// The whole game, with every level of the first world a short walk past two coins to the goal.
class CardsAndServicesTest : public GameTest {
protected:
    CardsAndServicesTest()
    {
        for (const LevelConfig& level : Assets::Get<GameConfigObject>("config/game")->worlds.at(0).levels) {
            DefineAs("levels/" + level.levelPath, R"(
extends: levels/spring
map: |
  ........................
  ........................
  ...H...oo....G..........
  ########################
  ########################)");
        }
    }

    void Deal(std::string_view cards)
    {
        // Doubled braces come out of fmt as single ones, so Deal("cards/dragon") yields a popup
        // definition whose listButtons is [cards/dragon]. The definition extends the popup of the
        // same name, so just the list changes.
        Define(fmt::format(
            "{{define: popups/shop-ingame, extends: popups/shop-ingame, PopupShopIngame: {{listButtons: [{}]}}}}",
            cards));
    }

    void Pick(const std::string& card)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the test's own
        // expectations still run afterwards.
        ASSERT_TRUE(StepUntil([this] { return IsOpen(PopupType::ShopIngame); }));
        StepSeconds(1);
        Tap("shop-ingame/panel/cards/" + card);
        ASSERT_TRUE(StepUntil([this] { return !IsOpen(PopupType::ShopIngame); }, 3));
    }

    void Enter(int level)
    {
        GoHome();
        MainController::PlayGame(0, level, PlayMode::Normal);
        WaitForRoot(SceneType::Game);
    }

    /// The coins that the level pays.
    static int WalkToGoal()
    {
        // Held from before the walk, so the wait watches this level's result even if the model
        // moves on to another one.
        const std::shared_ptr<LevelResult> result = MainModel::levelResult;
        const int coins = MainModel::totalCoin;
        Hold(Key::Right);
        EXPECT_TRUE(StepUntil([&] { return result->isComplete; }, 20));
        Release(Key::Right);
        return MainModel::totalCoin - coins;
    }

    static int Damage() { return The<kivra::Weapon>().totalDamage(); }
};

TEST_F(CardsAndServicesTest, CardsLastThroughTheWorldAndARestartWithoutStacking)
{
    constexpr int kLevelPay = kCoinsInLevel * GameInfo::kCoinValue;
    Deal("cards/damage, cards/health, cards/five-coins");
    ConfigLoader::SetMapLevel(3);
    Boot();
    const int damage = Damage();
    const int hp = KVGameModel::max_hp;
    Pick("damage");
    // The division is on integers: a damage of 12 becomes 12 + 2 = 14.
    EXPECT_EQ(Damage(), damage + damage / 5);
    EXPECT_EQ(WalkToGoal(), kLevelPay);

    Pick("health");
    EXPECT_TRUE(StepUntil([&] { return KVGameModel::max_hp == hp + 50; }));

    // Level 7 is the last of the world's eight, counted from 0, so the cards must hold up to here
    // and be gone once it is finished.
    ConfigLoader::SetMapLevel(7);
    Enter(7);
    Pick("five-coins");
    // The first pass checks the state right after the pick, the second the state after a restart.
    // Cards applied again on restart would show here as a second fifth of damage or a maximum of
    // hp + 100.
    for (const bool restarted : {false, true}) {
        if (restarted)
            Restart();
        StepSeconds(2);
        EXPECT_FALSE(IsOpen(PopupType::ShopIngame));
        EXPECT_EQ(Damage(), damage + damage / 5);
        EXPECT_EQ(KVGameModel::max_hp, hp + 50);
        EXPECT_EQ(KVGameModel::hp(), hp + 50);
        // One icon for each card picked so far: damage, health and five-coins.
        EXPECT_EQ(Named("boosts/icons").ChildCount(), 3);
    }
    EXPECT_EQ(WalkToGoal(), 5 * kLevelPay);
    EXPECT_THAT(BuffManager::currentBuff, testing::IsEmpty());
    Restart();
    // Checked again after a restart, so that the cleared cards do not come back with the level.
    EXPECT_THAT(BuffManager::currentBuff, testing::IsEmpty());
}

TEST_F(CardsAndServicesTest, APetCardBringsItsPetAlsoAfterARestart)
{
    Deal("cards/dragon");
    ConfigLoader::SetMapLevel(3);
    Boot();
    Pick("dragon");
    EXPECT_TRUE(StepUntil([] { return !!World::Find<PetFlameDragon>(); }));

    Restart();
    StepSeconds(3);
    // Counts pets of any kind, so a second one brought by the restart would be noticed as well as
    // a missing one.
    EXPECT_EQ(World::FindAll<Pet>().size(), 1u);
}

TEST_F(CardsAndServicesTest, AWeaponCardAndASkillCardWorkAfterTheirPickAndAfterARestart)
{
    Deal("cards/weapon, cards/roll");
    ConfigLoader::SetMapLevel(3);
    Boot();
    Pick("roll");
    EXPECT_TRUE(StepUntil([] { return Journal::Count("animationGetSkillEvent") == 1; }));
    ConfigLoader::SetMapLevel(4);
    Enter(4);
    Pick("weapon");
    Restart();
    StepSeconds(1);
    EXPECT_EQ(MainModel::CurrentWeapon(), ConfigLoader::config->GetWeapon(WeaponName::Mace)->weaponSkinName);
    EXPECT_TRUE(Named("weapon-timer/frame").Active());
    EXPECT_EQ(Journal::Count("activeRollingSkillEvent"), 1);
}

TEST_F(CardsAndServicesTest, ARerollInALevelRestartsItWithTheNewCardOnly)
{
    Deal("cards/damage");
    Define("{define: popups/reset-item, extends: popups/reset-item, PopupResetItem: {listButtons: [cards/health]}}");
    ConfigLoader::SetMapLevel(3);
    Boot();
    const int damage = Damage();
    const int hp = KVGameModel::max_hp;
    Pick("damage");
    // This reference turns false when the first hero is destroyed, which is how the test below
    // knows that the reroll has rebuilt the level.
    const Ref<SceneObject> firstHero = Hero();
    for (const char* button : {"boosts/reroll", "accept", "reset-item/panel/cards/health"}) {
        Tap(button);
        StepSeconds(1);
    }
    ASSERT_TRUE(StepUntil([&] { return !firstHero; }));
    WaitForInput();
    // Back to the value from before the first pick: the damage card is gone and the health card
    // alone counts.
    EXPECT_EQ(Damage(), damage);
    EXPECT_EQ(KVGameModel::max_hp, hp + 50);
}

TEST_F(CardsAndServicesTest, AShopQueuedBehindThePausePanelDoesNotFollowThePlayerHome)
{
    UseRemoteValues("{}"); // the pause panel then leaves time running
    ConfigLoader::SetMapLevel(3);
    Boot();
    MainController::OpenPopup(PopupType::Pause, true);
    StepSeconds(2);
    // Shows that the shop really was held back by the pause panel; without this the last
    // expectation would prove nothing.
    ASSERT_FALSE(IsOpen(PopupType::ShopIngame));
    MainController::ClosePopup(PopupType::Pause);
    // No frames are stepped between closing the panel and quitting, so the shop gets no time of
    // its own in the level.
    GameController::QuitLevel();
    WaitForRoot(SceneType::Home);
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(PopupType::ShopIngame));
}

TEST_F(CardsAndServicesTest, TheGameIsPlayableWhenEveryServiceFails)
{
    Desktop::Get().script.Fail("");
    ConfigLoader::SetMapLevel(3);
    Boot();
    WaitForInput();
    WalkToGoal();
    ASSERT_TRUE(StepUntil([this] { return IsOpen(PopupType::ShopIngame); }));
    WaitForInput();
    GameController::QuitLevel();
    WaitForRoot(SceneType::Home);
    EXPECT_EQ(ConfigLoader::mapLevel(), 4);
    // Confirms that the failure took hold: the level was won and the campaign moved from 3 to 4
    // without the configuration event.
    EXPECT_EQ(Journal::Count("configLoadedEvt"), 0);
}

} // namespace
} // namespace kivra
