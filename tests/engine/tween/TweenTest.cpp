/*
 * Checks tweens by stepping the world and comparing the target's position, and the notes left by
 * callbacks, with values worked out by hand. The fixture offers one box, a linear slide along x
 * and a callback that records a text. Sixty steps make a second, so a frame count divided by 60
 * gives the place in the tween. The tests go from single tweens through loops and clocks to
 * sequences, paths and shakes.
 */
#include "engine/tween/Tween.h"

#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class TweenTest : public SceneTest {
protected:
    Callback Note(std::string text)
    {
        return [this, text] { m_notes.push_back(text); };
    }
    // Linear, so the expected positions follow directly from the elapsed time.
    Tween SlideTo(float x, float seconds) { return Tween::MoveX(m_box, x, seconds).Ease(Ease::Linear); }
    float X() const { return m_box->Position().x; }

    Ref<SceneObject> m_box = SceneObject::Create("box");
    std::vector<std::string> m_notes;
};

TEST_F(TweenTest, StartsFromWhereTheTargetIsWhenTheDelayEnds)
{
    const Tween tween = Tween::MoveX(m_box, 10, 1).Delay(0.5f).OnComplete(Note("done"));
    // Fifteen frames are half the delay, so the move to x = 2 still counts as the start. After 45
    // more the tween is half done: 2 + 8 * 0.75 = 8. Switching the box off doesn't hold it up.
    Step(15);
    m_box->SetPosition(Vec2(2, 3));
    m_box->SetActive(false);
    Step(45);
    EXPECT_NEAR(X(), 8, 0.01) << "out-quad: three quarters of the way at half time";
    Step(30);
    EXPECT_EQ(m_box->Position(), Vec3(10, 3, 0));
    EXPECT_THAT(m_notes, ElementsAre("done"));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetDies)
{
    const Ref<SceneObject> other = SceneObject::Create("other");
    Tween::Move(other, Vec2(1, 1), 0.1f).OnComplete(Note("dead target"));
    Tween::Scale(m_box, 2, 0.1f).OnComplete(Note("killed"));
    Tween::KillAll(m_box);
    other->Destroy();

    // Declared before the callback that captures it and filled in later, which works because even
    // a tween of no length completes in a step and not when it is made.
    Tween victim;
    SlideTo(1, 0).OnComplete([&] {
        victim.Kill();
        // Destroying the box ends the one-second MoveY long before its time, so "outlived" is
        // never noted.
        SlideTo(2, 0.1f).OnComplete([&] { m_box->DestroyNow(); });
        Note("first")();
    });
    victim = SlideTo(5, 0).OnComplete(Note("killed by a callback"));
    Tween::MoveY(m_box, 1, 1).OnComplete(Note("outlived"));
    StepSeconds(2);
    EXPECT_THAT(m_notes, ElementsAre("first"));
    EXPECT_FALSE(m_box);
}

TEST_F(TweenTest, LoopKinds)
{
    for (const auto& [type, midway, end] : {std::tuple(LoopType::Restart, 1, 4), std::tuple(LoopType::Yoyo, 3, 0),
                                            std::tuple(LoopType::Incremental, 5, 8)}) {
        m_box->SetPosition(Vec2());
        SlideTo(4, 1).Loops(2, type);
        // A quarter into the second pass: Restart is at 1, Yoyo on its way back at 3, and
        // Incremental at 4 + 1 = 5.
        Step(75);
        EXPECT_NEAR(X(), midway, 0.01);
        Step(60);
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZero)
{
    Clock::SetTimeScale(0);
    SlideTo(1, 0.5f);
    // With SpeedBased the 3 is units per second, so the way to 6 takes two seconds, or one at
    // double speed; half a second reaches 3.
    Tween::MoveY(m_box, 6, 3).SpeedBased().Ease(Ease::Linear).Unscaled().TimeScale(2);
    Step(30);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(m_box->Position().y, 3, 0.01);
}

TEST_F(TweenTest, AKeptSequencePlaysBothWaysFromWhereItIs)
{
    const Tween lift = Tween::Sequence(*m_box).Append(SlideTo(2, 1)).AppendInterval(0.5f).Append(SlideTo(6, 1));
    // Playing backward from the very start has nothing to undo: it stops and does not note
    // "bottom".
    lift.KeepAlive().OnComplete(Note("top")).OnRewind(Note("bottom")).PlayBackward();
    Step(10);
    EXPECT_FALSE(lift.Playing());

    lift.PlayForward();
    // Two seconds cover the first slide, the pause and half of the second slide, from 2 to 6.
    Step(120);
    EXPECT_NEAR(X(), 4, 0.01);
    Step(40);
    EXPECT_EQ(X(), 6);
    EXPECT_FALSE(lift.PlayForward().Playing());

    lift.PlayBackward();
    Step(120);
    EXPECT_NEAR(X(), 1, 0.01);
    Step(40);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(lift.Playing());
    EXPECT_THAT(m_notes, ElementsAre("top", "bottom"));
}

TEST_F(TweenTest, ASequenceStaysExactAMillionPassesAhead)
{
    for (const auto& [type, start, later] : {std::tuple(LoopType::Yoyo, 6, 4), std::tuple(LoopType::Restart, 0, 1)}) {
        m_box->SetPosition(Vec2());
        const Tween path = Tween::Sequence(*m_box).Append(SlideTo(2, 1)).Append(SlideTo(6, 1));
        // Pass 1000001 is odd, so a yoyo begins it at the far end. The 240 frames below are two
        // whole passes and the 30 are half a second more. Elapsed seconds held in one float would
        // move in steps of 0.125 this far out.
        path.Loops(Tween::kForever, type).Seek(0, 1000001);
        EXPECT_EQ(X(), start);
        Step(30 + 240);
        EXPECT_NEAR(X(), later, 0.001);
        path.Kill();
    }
}

TEST_F(TweenTest, ASequenceCallsBackInEveryPass)
{
    const Tween sequence = Tween::Sequence(*m_box).AppendCallback(Note("start"));
    sequence.Append(Tween::Jump(m_box, {0, 0}, 3, 1)).Join(Tween::Scale(m_box, 2, 0.5f).OnComplete(Note("grown")));
    sequence.AppendCallback(Note("end")).Loops(2);
    // One and a half seconds in, the second jump is at its top.
    Step(90);
    EXPECT_NEAR(m_box->Position().y, 3, 0.01);
    Step(60);
    EXPECT_THAT(m_notes, ElementsAre("start", "grown", "end", "start", "grown", "end"));
}

TEST_F(TweenTest, APathKeepsAnEvenPaceAndReportsEachPointOnce)
{
    std::vector<int> reached;
    Tween patrol = Tween::Path(m_box, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 2).Ease(Ease::Linear);
    patrol.Loops(Tween::kForever, LoopType::Yoyo).OnWaypoint([&](int index) {
        reached.push_back(index);
        if (index == 2)
            patrol.Pause();
    });
    // The path is 4 long and takes two seconds, so one second covers the first leg of 1 and one
    // unit of the second.
    Step(60);
    EXPECT_NEAR(m_box->Position().y, 1, 0.01);
    Step(200);
    EXPECT_EQ(m_box->Position(), Vec3(1, 3, 0));
    patrol.Play();
    // At two units a second this covers about 5.33: back past 1 to 0, then forward past 1 again.
    // The turning points are reported once each.
    Step(160);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 1, 0, 1));
}

TEST_F(TweenTest, CurvesPassTheirPointsAndShakesComeHome)
{
    Vec2 atBend;
    Tween::Path(m_box, {{-2, 2, 0}, {6, 4, 0}}, 2, PathShape::CatmullRom).OnWaypoint([&](int index) {
        if (index == 0)
            atBend = m_box->Position();
    });
    StepSeconds(2.1f);
    EXPECT_LT(Distance(atBend, {-2, 2}), 0.25f);

    Tween::ShakePosition(m_box, 0.5f, {0, 1});
    // Measured from y = 4, where the path ended; once the half second is over, the box must be
    // exactly there again.
    Step(6);
    EXPECT_NEAR(m_box->Position().y, 5, 0.01);
    Step(30);
    EXPECT_EQ(m_box->Position(), Vec3(6, 4, 0));
}

} // namespace
} // namespace kivra
