/*
 * Follows a new player from an empty save: a death and return at the save point, two levels with a
 * card picked between them, the home screen, then a restart and a third level chosen through the
 * world selection. Pilot does the flying, while the helpers lose to a monster, reach the goal and
 * pick a card. The steps build on each other, so the helpers that can fail are wrapped to stop the
 * test at the first failure.
 */
#include "game/combat/KVObjectMonster.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/ShopItem.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/play/PilotTest.h"
#include "tools/pilot/Pilot.h"

namespace kivra {
namespace {

class MainRoadTest : public PilotTest {
protected:
    static Ref<KVObjectMonster> NearestMonster()
    {
        // Needs at least one monster in the world, since the minimum of an empty range is
        // undefined.
        return std::ranges::min(World::FindAll<KVObjectMonster>(), {},
                                [](const auto& monster) { return Distance(monster->Position(), Hero().Position()); });
    }

    /// Keeps walking into the monster without striking back.
    static void LoseTo(const Ref<KVObjectInteractive>& monster)
    {
        // The cap ends the loop even if the hero survives; the caller then checks that the health
        // is really gone.
        for (int moves = 0; moves < 2000 && KVGameModel::hp() > 0; ++moves) {
            Press(monster->Position().x < Hero().Position().x ? Key::Left : Key::Right, 4);
            // Only a new contact hurts, and the two can end up wedged in a corner.
            if (moves % 50 == 49)
                Press(Key::Right, 20);
        }
    }

    void ReachTheGoal()
    {
        // Taken before the flight, so the wait below is for this level and not for one that
        // follows.
        const auto result = MainModel::levelResult;
        ASSERT_TRUE(FlyLevel());
        ASSERT_TRUE(StepUntil([&] { return result->isComplete; }));
    }

    void PickACard()
    {
        ASSERT_TRUE(StepUntil([&] { return IsOpen(PopupType::ShopIngame); }));
        StepSeconds(2);
        Tap(World::Find<ShopItem>()->Object());
        WaitForInput();
    }
};

TEST_F(MainRoadTest, FromAnEmptySaveThroughTwoLevelsToHomeAndBack)
{
    Preferences::DeleteAll();
    int kills = 0;
    // Added before Boot, so that kills are counted from the first level on.
    GameController::killMonsterEvent.Add([&] { ++kills; });
    Boot();
    WaitForInput();
    RemoteConfig::levelBackToMain = 1;

    ASSERT_EQ(Pilot(GetDriver(), [] {}).Follow("go 88.5 4", 60), "");
    ASSERT_TRUE(MainModel::gameInfo->savePoint);
    LoseTo(NearestMonster());
    ASSERT_LE(KVGameModel::hp(), 0);
    ASSERT_TRUE(StepUntil([] { return KVGameModel::hp() == KVGameModel::max_hp; }));
    EXPECT_LT(Distance(Hero().Position(), *MainModel::gameInfo->savePoint), 1);
    EXPECT_EQ(MainModel::totalHeart, 2);

    ASSERT_NO_FATAL_FAILURE(ReachTheGoal());
    ASSERT_NO_FATAL_FAILURE(PickACard());
    ASSERT_NO_FATAL_FAILURE(ReachTheGoal());
    WaitForRoot(SceneType::Home);
    EXPECT_GT(kills, 0);
    const int coins = MainModel::totalCoin;
    EXPECT_GT(coins, 0);

    Preferences::SetInt("FORCE_PLAY_BEGIN", 0);
    UseRemoteValues(R"({"FORCE_PLAY_BEGIN": false, "SHOW_SELECT_WORLD": true})");
    Restart();
    // Levels count from 0, so with levels 0 and 1 finished the next one is 2.
    EXPECT_EQ(ConfigLoader::fakeMapLevel(), 2);
    EXPECT_EQ(MainModel::totalCoin, coins);

    WaitForRoot(SceneType::Home);
    ASSERT_TRUE(IsOpen(PopupType::DailyReward));
    Tap("daily-reward/panel/close");
    StepSeconds(0.5f);
    Tap("button-world");
    StepSeconds(0.5f);
    Tap("detail/play");
    // The wait ends once a run exists, which the next line needs before it reads the level.
    ASSERT_TRUE(StepUntil([] { return MainModel::gameInfo != nullptr; }));
    EXPECT_EQ(MainModel::gameInfo->level, 2);
}

} // namespace
} // namespace kivra
