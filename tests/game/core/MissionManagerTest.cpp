/*
 * Checks how game events add to the missions of a world, when the progress is saved and how
 * rewards are claimed. The fixture places one manager, which listens to the events of
 * GameController, and the tests read its live values or the saved lists. Some progress is held
 * back until the level is won, so live and saved values can differ during a run.
 */
#include "tests/game/core/RulesTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class MissionManagerTest : public RulesTest {
protected:
    std::vector<int> Progress() const
    {
        std::vector<int> values;
        for (const Mission& mission : manager.MissionsOf(0))
            values.push_back(mission.currentValue);
        return values;
    }

    // Bound to the manager placed by the base fixture, and still the one that counts when a test
    // adds another.
    MissionManager& manager = *MissionManager::instance;
};

TEST_F(MissionManagerTest, SpecificKillsWaitForAWinWhichSaves)
{
    StartRun(0, 4);
    Place("rules/mission-manager"); // a second manager counts nothing
    for (const char* name : {"monster-bone-pig (2)", "box-bone-pig", "monster-bat"})
        GameController::KillMonster(0, name);
    GameController::KillBoss(0, "boss-young-ogre");
    GameController::KillBoss(0, "boss-old-ogre");
    GameController::CollectStar(0, 9);
    // 9 + 2 would be 11, but progress stops at the target of 10.
    GameController::CollectStar(0, 2);
    EXPECT_THAT(Progress(), ElementsAre(0, 10, 0, 1, 2, 0));

    GameController::CompleteLevel();
    // Missions 0 and 2 stood at 0 during the run; the win brings them to 2 and 4.
    EXPECT_EQ(Preferences::GetString("mission_progress0"), "2,10,4,1,2,0");
    EXPECT_TRUE(manager.MissionsOf(0)[0].isComplete);
    EXPECT_FALSE(manager.MissionsOf(0)[2].isComplete);
}

TEST_F(MissionManagerTest, BossRunsAndRepeatedWorldsCountNothing)
{
    StartRun(-1, 0, PlayMode::Boss);
    GameController::CollectStar(0, 1);
    // World 2 lies past the two that the configuration has, so its levels are repeats.
    StartRun(2, 0);
    GameController::CollectStar(0, 1);
    EXPECT_THAT(Progress(), testing::Each(0));
    EXPECT_FALSE(manager.HasUnclaimedRewards(-1));
}

TEST_F(MissionManagerTest, SavedListsAreReadToTheirCommonLengthAndAClaimIsSavedOnce)
{
    // Eight values here, three in the reward list and six missions: only the first three are
    // taken, and the rest start at 0.
    Preferences::SetString("mission_progress0", "3,10,1,1,1,1,1,1");
    Preferences::SetString("reward_data0", "0,1,0");
    // A broken list of another world must not disturb the one of world 0.
    Preferences::SetString("mission_progress1", "x");
    manager.Load();
    EXPECT_THAT(Progress(), ElementsAre(3, 10, 1, 0, 0, 0));
    EXPECT_TRUE(manager.HasUnclaimedRewards(0));

    EXPECT_TRUE(manager.MarkRewardReceived(0, 0));
    EXPECT_FALSE(manager.MarkRewardReceived(0, 0));
    // Six missions end at index 5.
    EXPECT_FALSE(manager.MarkRewardReceived(0, 6));
    EXPECT_FALSE(manager.HasUnclaimedRewards(0));
    EXPECT_EQ(Preferences::GetString("reward_data0"), "1,1,0,0,0,0");
}

TEST_F(MissionManagerTest, LeavingTheGameSavesWhatTheFirstManagerCounted)
{
    // This manager knows a single mission. Had it saved, the list for world 0 would hold one
    // value, not six.
    Load(R"(
--- {define: test/other-missions, asset: MissionConfig, worldMissions: [{missions: [{targetValue: 1}]}]}
--- {MissionManager: {missionConfig: test/other-missions}}
)");
    StartRun(0, 0);
    GameController::CollectStar(0, 2);
    World::Current().SetApplicationPaused(true);
    EXPECT_EQ(Preferences::GetString("mission_progress0"), "0,2,0,0,0,0");
    GameController::CollectStar(0, 1);
    World::Current().Quit();
    EXPECT_EQ(Preferences::GetString("mission_progress0"), "0,3,0,0,0,0");
}

TEST_F(MissionManagerTest, KeysAreTheLastWordsOfAName)
{
    EXPECT_EQ(MissionManager::GetMonsterName("monster-bat (3)"), "bat");
    EXPECT_EQ(MissionManager::GetMonsterName("kv-monster-dark-bat"), "dark bat");
    EXPECT_EQ(MissionManager::GetBossName("kv-monster-boss-ogre"), "ogre");
    // Without the longer prefix the word boss stays part of the key, and a name without hyphens is
    // its own key.
    EXPECT_EQ(MissionManager::GetBossName("boss-ogre"), "boss ogre");
    EXPECT_EQ(MissionManager::GetBossName("bossogre"), "bossogre");
}

} // namespace
} // namespace kivra
