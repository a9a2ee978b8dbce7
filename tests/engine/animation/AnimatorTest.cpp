/*
 * Checks the graph-driven Animator in small scenes written as text, then the plain Fsm by itself.
 * The Animator tests set parameters, step frames and compare the order of state changes, the
 * animated properties or the reported faults. The expected moments follow from 60 frames to a
 * second, so a changed step count can move an event to the other side of a check.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateMachine.h"
#include "engine/render/Sprite.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using AnimatorTest = SceneTest;

TEST_F(AnimatorTest, TransitionsComeAtTheUpdateExitBeforeEnter)
{
    Load(R"(
Animator:
  graph:
    parameters: {Speed: Float, Dead: Bool, Hit: Trigger}
    states:
      idle: {to: [run if Speed > 0.5 and not Dead]}
      run: {}
      hurt: {length: 0.5, to: [idle at end]}
      dead: {}
    any: [dead if Dead, hurt if Hit]
    layers: [{states: {calm: {to: [late after 1]}, late: {}}}]
)");
    Animator& animator = The<Animator>();
    // Enters the first states before the listeners are added, which is why the log does not begin
    // with "+idle0".
    Step();
    std::vector<std::string> log;
    animator.stateEntered.Add(
        [&](const std::string& state, int layer) { log.push_back(fmt::format("+{}{}", state, layer)); });
    animator.stateExited.Add([&](const std::string& state, int) { log.push_back("-" + state); });

    animator.SetFloat("Speed", 1);
    EXPECT_EQ(animator.CurrentState(), "idle");
    Step();
    // Keeps idle from leading to run again when hurt ends later; run itself has no way out, so it
    // stays.
    animator.SetFloat("Speed", 0);
    // Each hit is followed by 20 frames, less than the 30 that hurt lasts. Without the restart,
    // hurt would have ended 30 frames after the first hit, and idle would be current after 40.
    for (int hit = 0; hit < 2; ++hit) {
        animator.SetTrigger("Hit");
        Step(20);
    }
    EXPECT_EQ(animator.CurrentState(), "hurt") << "the second hit began it anew";
    // 20 + 12 = 32 frames since the second hit, so hurt has reached its end and idle follows.
    Step(12);
    animator.SetBool("Dead", true);
    // Layer 1 keeps its own time: about 54 frames have passed before this step and 84 after it, so
    // its change after one second is logged behind "+dead0".
    Step(30);
    EXPECT_THAT(log, ElementsAre("-idle", "+run0", "-run", "+hurt0", "-hurt", "+hurt0", "-hurt", "+idle0", "-idle",
                                 "+dead0", "-calm", "+late1"));
}

TEST_F(AnimatorTest, KeysDrivePropertiesAndEventsFireInEveryCycle)
{
    Load(R"(
Animator:
  unscaled: true
  graph:
    parameters: {beat: Trigger}
    states:
      still: {}
      glow:
        loop: true
        events: {0.25: Beat}
        keys: {y: {0: 0, 1: 4}, ./lamp Sprite.color: {0: "#000", 1: "#fff"}, ./lamp active: {0: true, 0.75: false}}
children: {lamp: {Sprite: {}}}
)");
    // Stops scaled time, so the motion below can come only from `unscaled: true`.
    Clock::SetTimeScale(0);
    The<Animator>().Play("glow");
    // The first frame shows the state at time 0, so 31 frames reach 0.5 seconds: y is half of 4
    // and the colour is half way to white.
    Step(31);
    EXPECT_NEAR(Named("scene").Position().y, 2, 0.01);
    EXPECT_NEAR(The<Sprite>().color.g, 0.5, 0.01);
    Step(20);
    EXPECT_FALSE(Named("lamp").Active());
    // Now at 1.5 seconds, half way through the second cycle, where the lamp is on again. Beat has
    // fired at 0.25 and 1.25, hence two faults.
    Step(40);
    EXPECT_TRUE(Named("lamp").Active());
    EXPECT_EQ(Faults::Count(), 2);
    ExpectFault("nothing receives the animation event 'Beat'");

    // Switching the object off and on starts the graph again in its first state, so glow is not
    // resumed.
    Named("scene").SetActive(false);
    Named("scene").SetActive(true);
    Step();
    EXPECT_EQ(The<Animator>().CurrentState(), "still");
}

TEST_F(AnimatorTest, MistakesInAGraphAreRefused)
{
    for (const auto& [state, problem] :
         {std::pair("{to: [nowhere]}", "expected a state"), std::pair("{to: [a if Missing]}", "expected a parameter"),
          std::pair("{to: [a after soon]}", "expected a number"),
          std::pair("{keys: {./gone x: {0: 1}}}", "no object './gone'"),
          std::pair("{keys: {Sprite.color: {0: 1}}}", "no property 'Sprite.color'")}) {
        const std::string yaml = std::string("Animator: {graph: {states: {a: ") + state + "}}}";
        EXPECT_THAT([&] { Load(yaml); }, ThrowsMessage<std::exception>(HasSubstr(problem)));
    }
}

TEST_F(AnimatorTest, ContentThatLostItsGraphIsReportedAndAnimatesNothing)
{
    Define("{define: test/lost-graph, Animator: {graph: test/no-such-graph}}");
    const Ref<SceneObject> object = Place("test/lost-graph");
    Step(2);
    ExpectFault("unknown asset \"test/no-such-graph\"");
    Animator& animator = *object->Get<Animator>();
    // Commands throw without a graph, while the queries below answer with empty results.
    EXPECT_THROW(animator.Play("run"), std::exception);
    EXPECT_THROW(animator.SetTrigger("jump"), std::exception);
    EXPECT_EQ(animator.CurrentState(), "");
    EXPECT_THAT(animator.Triggers(), testing::IsEmpty());
    Step(2);
}

TEST(FsmTest, ATransitionFromInsideAnEnterActionRunsNested)
{
    Fsm<char> fsm;
    std::string log;
    fsm.Add('a').SetTransition("hit", 'b').OnExit([&] { log += "-a"; });
    fsm.Add('b').SetTransition("die", 'c').OnEnter([&] { fsm.Transition("die"); }).OnExit([&] { log += "-b"; });
    fsm.Add('c').OnEnter([&] { log += "+c"; }).OnExit([&] { log += "-c"; });
    fsm.Start('a');

    // State a has no "die" transition, so the call changes nothing.
    fsm.Transition("die");
    EXPECT_TRUE(fsm.Is('a'));
    // Leaving a logs "-a". Entering b at once asks for "die", which logs "-b" and "+c" before this
    // call returns.
    fsm.Transition("hit");
    // Runs the enter action of c again without its exit action, so "+c" appears twice and "-c"
    // never.
    fsm.Reenter();
    EXPECT_EQ(log, "-a-b+c+c");
}

} // namespace
} // namespace kivra
