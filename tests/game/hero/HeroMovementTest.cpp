/*
 * Measures how the hero runs, jumps, slides, dashes and hangs, by holding keys and comparing
 * position and velocity with fixed numbers. The floor's top is at height 0, its left edge at x =
 * 0, and a wall closes it on the right, so many of the expected values are plain coordinates.
 * Several tests go through phases that build on each other: a key held or a place reached in one
 * phase is the start of the next.
 */
#include "game/hero/KVPlayerController.h"
#include "tests/game/hero/HeroTest.h"

namespace kivra {
namespace {

using HeroMovementTest = HeroTest;

TEST_F(HeroMovementTest, RunsAtOnceAndTurnsAfterTheTurnAnimation)
{
    Hold(Key::Right);
    Step(3);
    EXPECT_GT(At().x, 10);
    StepSeconds(1);
    EXPECT_NEAR(At().x, 19.1, 0.3);
    EXPECT_EQ(Animation(), "run");

    // Right is still held here, so this also settles which of two arrows counts. The velocity
    // turns first; the facing follows between the third and the seventh frame.
    Hold(Key::Left);
    Step(3);
    EXPECT_LT(Velocity().x, 0) << "left wins";
    EXPECT_EQ(Facing(), 1);
    Step(4);
    EXPECT_EQ(Facing(), -1);

    Release(Key::Left);
    Release(Key::Right);
    Step(5);
    EXPECT_EQ(Velocity().x, 0);
    Press(Key::Right);
    EXPECT_EQ(Facing(), 1) << "standing, it turns at once";
}

TEST_F(HeroMovementTest, RunsAtItsSpeedOnFlatGroundAndStandsStillOnASlope)
{
    NewWorld();
    // The null leaves the class's own speed of 10 in force instead of the 9 seen in the other
    // tests.
    Build("KVPlayerController: {m_moveSpeed: null}");
    Hold(Key::Right);
    StepSeconds(0.5f);
    const float from = At().x;
    StepSeconds(1);
    EXPECT_NEAR(At().x - from, 10, 0.1);
    Release(Key::Right);

    Load("{layer: ground, tag: ground, at: [20, 4], rotation: 20, BoxCollider: {size: [8, 1]}}");
    PutAt({20, 5});
    StepSeconds(1);
    ASSERT_TRUE(Stats().isGround());
    const Vec2 stood = At();
    ASSERT_GT(stood.y, 4);
    StepSeconds(2);
    EXPECT_LT(Distance(At(), stood), 0.01f);
}

TEST_F(HeroMovementTest, AnArrowAlreadyHeldCountsWhenControlComesBack)
{
    // Each pair takes control away and gives it back. The keys go down in between, so the hero
    // never gets a fresh press: an arrow has to be read as held, while a jump needs the press
    // itself.
    const std::pair<Callback, Callback> breaks[] = {
        {[] { GameController::StopPlayer(false); }, GameController::ResumePlayer},
        {[] { GameController::ActiveInput(false); }, [] { GameController::ActiveInput(true); }},
        {[] { Input::SuspendKeys(true); }, [] { Input::SuspendKeys(false); }},
    };
    for (const auto& [take, giveBack] : breaks) {
        for (const auto& [key, speed] : {std::pair(Key::Left, -9), std::pair(Key::Right, 9)}) {
            take();
            Hold(key);
            Hold(Key::Space);
            Step(5);
            giveBack();
            Step(3);
            EXPECT_NEAR(Velocity().x, speed, 1);
            EXPECT_TRUE(Stats().isGround()) << "a held jump key is no jump";
            Release(key);
            Release(Key::Space);
            Step(3);
            EXPECT_EQ(Velocity().x, 0);
        }
    }
}

// docs/levels.md promises these to level designers.
TEST_F(HeroMovementTest, JumpsReachAsFarAsLevelsExpect)
{
    Hold(Key::Right);
    Step(10);
    float start = At().x;
    Press(Key::Space);
    EXPECT_NEAR(Apex(), 3.4, 0.1);
    Land();
    EXPECT_NEAR(At().x - start, 5.8, 0.3);

    // The second press comes at the top of the first jump and adds about as much again, from 3.4
    // to 6.7. The third must change nothing.
    PutAt({5, 0});
    start = At().x;
    Press(Key::Up);
    Apex();
    Press(Key::Up);
    EXPECT_EQ(Animation(), "jump_double");
    EXPECT_NEAR(Apex(), 6.7, 0.2);
    Press(Key::Up);
    EXPECT_LT(Velocity().y, 0) << "there is one air jump";
    Land();
    EXPECT_NEAR(At().x - start, 10.3, 0.5);
}

TEST_F(HeroMovementTest, ALandingOnALedgesCornerCarriesOnOverIt)
{
    Hold(Key::Right);
    for (const float depth : {0.05f, 0.12f, 0.2f}) {
        // Places the hero across the floor's left corner, with its feet a little below the top, as
        // if it had just missed the ledge.
        Named("hero").SetPosition(Vec2(-0.4f, -depth));
        StepSeconds(0.5f);
        EXPECT_GT(At().x, 1) << depth;
    }
}

TEST_F(HeroMovementTest, AHardLandingDoesNotWedgeItInASeesaw)
{
    Load("children: {seesaw: {extends: objects/seesaw, at: [20, 0]}}");
    // Different heights give different landing speeds, and each has to end with the hero resting
    // on the seesaw at 1.2.
    for (float height = 6; height < 9; height += 0.3f) {
        PutAt({20, height});
        StepSeconds(1);
        EXPECT_NEAR(At().y, 1.2, 0.1) << height;
    }
}

TEST_F(HeroMovementTest, AJumpJustPastALedgeKeepsTheAirJump)
{
    // Two frames past the edge, the press still counts as a jump from the ground and the air jump
    // remains. After twelve it uses up the air jump, so the second press no longer lifts the hero.
    for (const auto& [lateFrames, airJumpLeft] : {std::pair(2, true), std::pair(12, false)}) {
        PutAt({2, 0});
        Land();
        Hold(Key::Left);
        ASSERT_TRUE(StepUntil([] { return !Stats().isGround(); }));
        Step(lateFrames);
        Release(Key::Left);
        Press(Key::Space);
        EXPECT_GT(Velocity().y, 10);
        Apex();
        Press(Key::Space);
        EXPECT_EQ(Velocity().y > 10, airJumpLeft);
    }
}

TEST_F(HeroMovementTest, SlidesDownAWallClimbsItAndPushesOff)
{
    PutAt({29, 10});
    Hold(Key::Right);
    ASSERT_TRUE(StepUntil([] { return Stats().isWall(); }));
    Step(20);
    EXPECT_EQ(Animation(), "slide");
    EXPECT_EQ(Facing(), -1);
    // Against the wall the fall is held to less than 3 a second.
    EXPECT_GT(Velocity().y, -3);

    const float height = At().y;
    // With the arrow held towards the wall, the jump leaves it briefly and comes back 3.2 higher,
    // which is how the hero climbs. Without the arrow, the jump further down carries it away to
    // about 26.8.
    Press(Key::Space);
    Step(6);
    EXPECT_LT(At().x, 29.1);
    ASSERT_TRUE(StepUntil([] { return Stats().isWall(); }, 1));
    EXPECT_NEAR(At().y - height, 3.2, 0.3);

    Release(Key::Right);
    Step(12);
    ASSERT_TRUE(Stats().isWall());
    Press(Key::Space);
    Apex();
    EXPECT_NEAR(At().x, 26.8, 0.4);
}

TEST_F(HeroMovementTest, DashesLevelOncePerFlightWhenSwitchedOn)
{
    // Dashing is off until OnActivateDash arrives, so this first request must do nothing.
    InputController::dashAction.Raise();
    EXPECT_EQ(State(), KVPlayerState::Other);
    Named("hero").Send("OnActivateDash", true);

    PutAt({5, 12});
    const float height = At().y;
    InputController::dashAction.Raise();
    Step(8);
    // Renewed in the middle of a dash, the right to dash must not last beyond it: the request
    // after the dash is refused, as the hero is still in the same flight.
    Named("hero").Send("RenewDash");
    ASSERT_TRUE(StepUntil([] { return State() == KVPlayerState::Other; }));
    EXPECT_NEAR(At().x, 5 + 7.5, 0.6);
    EXPECT_NEAR(At().y, height, 0.1);
    InputController::dashAction.Raise();
    EXPECT_EQ(State(), KVPlayerState::Other);

    Land();
    InputController::dashAction.Raise();
    EXPECT_EQ(State(), KVPlayerState::Other) << "it rests for a second";
    // Together with the fall, 0.7 seconds are enough to complete the rest, and the dash starts. A
    // jump then breaks it off.
    StepSeconds(0.7f);
    InputController::dashAction.Raise();
    EXPECT_EQ(State(), KVPlayerState::Dash);
    Press(Key::Space);
    EXPECT_EQ(State(), KVPlayerState::Other);
    EXPECT_GT(Velocity().y, 10);
}

TEST_F(HeroMovementTest, ASpringThrowsAFallingHeroToFullHeightUntilItSteers)
{
    PutAt({10, 8});
    // The hero is falling fast by now. The bounce has to replace that speed, not add to it, or the
    // top would be lower than 6 above the start.
    ASSERT_TRUE(StepUntil([] { return At().y < 2; }));
    const float start = At().y;
    Named("hero").Send("OnBounce", Vec2(4, 25));
    EXPECT_NEAR(Apex() - start, 6, 0.4);
    EXPECT_EQ(Velocity().x, 4);
    Hold(Key::Left);
    Step(4);
    EXPECT_EQ(Velocity().x, -9);
}

TEST_F(HeroMovementTest, ASuspensionOfNoLengthEndsTheRunningOne)
{
    The<KVPlayerController>().IgnoreVelocity(5);
    Press(Key::Right, 5);
    EXPECT_NEAR(At().x, 10, 0.01);
    // The first suspension would still be running here, so the hero moves only if the zero ends
    // it.
    The<KVPlayerController>().IgnoreVelocity(0);
    Press(Key::Right, 5);
    EXPECT_GT(At().x, 10.3);
}

TEST_F(HeroMovementTest, HangsStillDuringATeleport)
{
    // Up in the air both falling and running would show, so the exact comparison covers the two.
    // The hero moves to the target only when the mask has closed, and then drops from 3 to the
    // floor.
    PutAt({10, 8});
    GameController::Teleport({20, 3, 0});
    const Vec2 frozenAt = At();
    Press(Key::Right, 20);
    EXPECT_EQ(At(), frozenAt);
    GameController::MaskTeleClosed({20, 3, 0});
    StepSeconds(1);
    EXPECT_LT(Distance(At(), {20, 0}), 0.05);
}

TEST_F(HeroMovementTest, WalksOntoAndJumpsThroughOneWayGround)
{
    // The four rows start at y = -1, so the lowest is level with the floor at 0 and the top one
    // can be stood on at 3. A jump of 3.4 just clears it from below.
    Load(R"(children:
      bridge: {layer: ground-one-way, at: [-8, -1], TileMap: {rows: ["########", "", "", "########"]}, TileCollider: {}, OneWayEffector: {}})");
    PutAt({2, 0});
    Press(Key::Left, 40);
    EXPECT_LT(At().x, -3);
    EXPECT_NEAR(At().y, 0, 0.05);
    Press(Key::Space);
    StepSeconds(1);
    EXPECT_NEAR(At().y, 3, 0.05);
    EXPECT_EQ(Animation(), "idle");
}

} // namespace
} // namespace kivra
