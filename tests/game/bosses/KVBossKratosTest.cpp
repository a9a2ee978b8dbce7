/*
 * Fights Kratos and reads his combos as the list of blows he signals. Below half of his health the
 * combos vary and he may wait for a cutscene; his death stops time for a moment. The last tests
 * check that this stop ends and that it leaves a pause alone.
 */
#include "game/core/hubs/CutSceneController.h"
#include "game/hero/KVPlayerStats.h"
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

using Names = std::vector<std::string>;

class KratosTest : public BossTest {
protected:
    // Collects blows from now on, so a call should come at the start of a combo. The handler
    // refers to locals, so it must not outlive the call; listener is declared last and is
    // destroyed first.
    Names NextBlows(size_t count)
    {
        Names blows;
        Entity listener;
        boss->skeleton->signalled.Add(listener, [&](const TrackEntry& entry, const std::string& event) {
            if (event == "attack")
                blows.push_back(entry.Name().substr(std::size("rival")));
        });
        EXPECT_TRUE(StepUntil([&] { return blows.size() >= count; }, 30));
        return blows;
    }
};

TEST_F(KratosTest, RepeatsOneComboUntilHeIsBelowHalfAndThenVariesIt)
{
    Fight("bosses/kratos");
    // Exactly half is not yet below half, so the plain combo goes on.
    WoundTo(0.5f);
    EXPECT_EQ(NextBlows(6), (Names{"thrust", "cut", "smash", "thrust", "cut", "smash"}));
    ASSERT_FALSE(wounds.empty());
    EXPECT_EQ(wounds[0].damage, 15);
    WoundTo(0.4f);
    EXPECT_EQ(NextBlows(6), (Names{"rise", "smash", "smash", "thrust", "cut", "smash"}));
}

TEST_F(KratosTest, BelowHalfHisThirdComboIsTheJumpOnlyAgainstAHeroOffTheGround)
{
    Fight("bosses/kratos");
    WoundTo(0.4f);
    EXPECT_EQ(NextBlows(9), (Names{"rise", "smash", "smash", "thrust", "cut", "smash", "thrust", "cut", "smash"}));
    EXPECT_TRUE(hero->Get<KVPlayerStats>()->isGround());

    // Slightly off the ground is enough: only the first blow of the third combo changes, from
    // thrust to air.
    MoveHero({-5, 0.3f});
    EXPECT_EQ(NextBlows(9), (Names{"rise", "smash", "smash", "thrust", "cut", "smash", "air", "cut", "smash"}));
    EXPECT_FALSE(hero->Get<KVPlayerStats>()->isGround());
}

TEST_F(KratosTest, RaisesHisKeyOnceBelowHalfAndWaitsForTheCutscene)
{
    Fight("{extends: bosses/kratos, KVBossKratos: {m_startSecondPhaseKey: taunt}}");
    Entity listener;
    int raised = 0;
    GameController::triggerEvent.Add(listener, [&](const std::string& key, auto&&...) { raised += key == "taunt"; });
    WoundTo(0.5f);
    EXPECT_EQ(raised, 0);
    WoundTo(0.4f);
    WoundTo(0.3f);
    EXPECT_EQ(raised, 1);
    // He has to stand still until the call below reports the cutscene as over.
    EXPECT_FALSE(Reaches("run", 5));
    CutSceneController::DoCutSceneTransition(false, 0, true);
    EXPECT_EQ(NextBlows(1), Names{"rise"});
}

TEST_F(KratosTest, HisDeathStopsTimeForHalfASecond)
{
    Fight("bosses/kratos");
    WoundTo(0);
    // Half a second is 30 frames at 60 a second: after 25 time still stands, after 35 it runs. The
    // stop cannot be timed by the clock it halts.
    Step(25);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_EQ(Journal::Count("bossDeadEvent"), 0);
    Step(10);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Journal::Count("bossDeadEvent"), 1);
}

TEST_F(KratosTest, TheTimeStopEndsWithHim)
{
    Fight("bosses/kratos");
    WoundTo(0);
    // Removed in the middle of the stop, he must still give time back, or the game would stay
    // frozen.
    boss->Object().Destroy();
    Step(2);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(KratosTest, TheTimeStopDoesNotUndoAPause)
{
    Fight("bosses/kratos");
    WoundTo(0);
    MainModel::paused = true;
    // 40 frames are past the end of the stop, which must not set the scale to 1 while the game is
    // paused.
    Step(40);
    EXPECT_EQ(Clock::TimeScale(), 0);
}

} // namespace
} // namespace kivra
