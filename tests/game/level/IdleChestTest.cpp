/*
 * Follows the idle chest through its cycle of countdown, ready, tap, payout and next reward,
 * including restarts, clock jumps and damaged saves. The chest keeps its state in preferences, as
 * a reward index, a start time and a countdown length, so tests write those keys before Start and
 * read them back afterwards. Clock::AdvanceNow moves the wall clock, whereas StepSeconds plays the
 * animations, and several tests depend on the two drifting apart.
 */
#include "engine/animation/Skeleton.h"
#include "engine/ui/Button.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/level/widgets/IdleChestManager.h"
#include "tests/game/level/InLevelTest.h"

namespace kivra {
namespace {

class IdleChestTest : public InLevelTest {
protected:
    static std::string Timer() { return Text("idle-chest/chest/body/timer"); }
    static void TapChest() { Tap("idle-chest/chest/body/button"); }
    static int Index() { return Preferences::GetInt("idle-chest-index"); }
    void StartReady(int index)
    {
        Preferences::SetInt("idle-chest-index", index);
        // The start lies far in the past, so the countdown is over on entry. The comma must be
        // accepted as a decimal mark, since a start time that cannot be read would begin a new
        // countdown.
        Preferences::SetString("chest-start-time", "1000,5");
        Start();
        ASSERT_EQ(Timer(), "Ready");
    }
};

TEST_F(IdleChestTest, PaysOnceAcrossARestartAndAMovedClock)
{
    Start();
    const int coins = MainModel::totalCoin;
    TapChest();
    EXPECT_FALSE(The<IdleChestManager>().Claiming());

    Clock::AdvanceNow(30);
    Restart();
    Start();
    // Half of the 60 seconds passed before the restart and they count: the timer goes on below 30
    // and does not begin again.
    EXPECT_THAT(Timer(), testing::StartsWith("00:2"));
    Clock::AdvanceNow(30);
    // The taps go on through the payout, and the reward of 50 must still be paid once, after which
    // the next countdown of two minutes is running.
    for (int tap = 0; tap < 8; ++tap) {
        TapChest();
        StepSeconds(0.5f);
    }
    EXPECT_EQ(MainModel::totalCoin, coins + 50);
    EXPECT_THAT(Timer(), testing::StartsWith("01:5"));

    Restart();
    Start();
    TapChest();
    StepSeconds(4);
    EXPECT_EQ(MainModel::totalCoin, coins + 50);
    EXPECT_EQ(Index(), 1);
}

TEST_F(IdleChestTest, ATapAheadOfTheCountdownOnScreenEndsIt)
{
    // Left running, the lagging countdown would open the chest again while it pays, or leave it "ready" afterwards.
    for (const int shown : {2, 5}) {
        SCOPED_TRACE(shown);
        Preferences::SetInt("idle-chest-index", 0);
        // Places the start so that the given number of seconds is left of 60: with 5 shown, the
        // chest was started 55 seconds ago.
        Preferences::SetString("chest-start-time", fmt::format("{}", Clock::Now() - 60 + shown));
        Preferences::SetString("chest-countdown-time", "60");
        Start();
        const int coins = MainModel::totalCoin;
        Clock::AdvanceNow(10);
        EXPECT_THAT(Timer(), testing::StartsWith("00:0"));
        // Twelve taps half a second apart last six seconds, longer than either countdown had left
        // on screen, so one still running would have shown itself by then.
        for (int tap = 0; tap < 12; ++tap) {
            TapChest();
            StepSeconds(0.5f);
        }
        EXPECT_EQ(MainModel::totalCoin, coins + 50);
        EXPECT_EQ(The<Skeleton>("idle-chest/chest/body/figure").Animation(), "idle");
        EXPECT_FALSE(The<Button>("idle-chest/chest/body/button").interactable);
        EXPECT_THAT(Timer(), testing::StartsWith("01:5"));
        Restart();
    }
}

TEST_F(IdleChestTest, ACutsceneWaitsForThePayoutAndTheListWraps)
{
    StartReady(2);
    const int hearts = MainModel::totalHeart;
    TapChest();
    // The cutscene begins right after the tap. The heart must still be paid before the chest is
    // hidden.
    CutSceneController::DoCutSceneTransition(false, 1, false);
    StepSeconds(4);
    EXPECT_EQ(MainModel::totalHeart, hearts + 1);
    EXPECT_FALSE(Named("idle-chest/chest").Active());
    GameController::ActivateUI(true);
    EXPECT_EQ(Timer(), "05:00");

    StartReady(3);
    TapChest();
    StepSeconds(4);
    // Index 3 is the last reward, so the next one is the first again.
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Named("idle-chest/rain").ChildCount(), 1) << "every coin has landed";
}

TEST_F(IdleChestTest, ADamagedSaveStartsAfreshOnTheRemoteSide)
{
    UseRemoteValues(R"({"SHOW_X4_EXTEND_RIGHT": true})");
    Preferences::SetInt("idle-chest-index", 9);
    // std::stod would take 12 from "12x" and accept "nan" as a number, and ordered comparisons
    // with a NaN are false. Both must count as damaged, which starts a new countdown of 60 seconds
    // from the present.
    Preferences::SetString("chest-start-time", "12x");
    Preferences::SetString("chest-countdown-time", "nan");
    Start();
    EXPECT_EQ(Preferences::GetString("chest-countdown-time"), "60");
    EXPECT_GE(std::stod(Preferences::GetString("chest-start-time")), kStartOfTest);
    EXPECT_LT(Named("idle-chest/chest").LocalPosition().x, -800);
}

TEST_F(IdleChestTest, AChestWithNothingToPayCompletes)
{
    Define(R"(
define: roots/game
extends: roots/game
children: {hud/idle-chest/chest: {IdleChestManager: {m_chestReward: [{value: 0}, {rewardType: Skin, value: 2}, {}, {}]}}})");
    for (const int index : {0, 1}) {
        StartReady(index);
        const int coins = MainModel::totalCoin;
        TapChest();
        StepSeconds(1);
        EXPECT_EQ(Index(), index + 1);
        EXPECT_EQ(MainModel::totalCoin, coins);
    }
}

} // namespace
} // namespace kivra
