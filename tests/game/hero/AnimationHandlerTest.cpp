/*
 * Enters the states of a small Animator graph one after another and checks which animation the
 * Skeleton plays for each. The weapon names in MainModel are static and steer the choice, so the
 * test sets them itself.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "game/core/model/MainModel.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using AnimationHandlerTest = SceneTest;

TEST_F(AnimationHandlerTest, PlaysTheTablesAnimationsAndDropsUnusedTriggers)
{
    Load(R"(
      Skeleton: {rig: rigs/hero}
      Animator:
        graph: {parameters: {lost: Trigger, kept: Trigger}, states: {unlisted: {}, stand: {}, drop: {}, empty: {}}}
      StateMachineHandler: {m_ignoreTriggerAutoClear: [kept]}
      AnimationHandler:
        m_skeleton: .
        m_statesAndAnimations:
          - {stateName: stand, animations: [guard, idle], loop: true}
          - {stateName: drop, animations: [fall], loop: true}
          - {stateName: empty}
        m_stateTransitions: [{from: fall, to: idle, transition: land}])");
    Animator& animator = The<Animator>();
    const auto enter = [&](std::string_view state) {
        animator.Play(state);
        Step();
        return The<Skeleton>().Animation();
    };
    MainModel::currentWeapon = "wp0";
    EXPECT_EQ(enter("unlisted"), "");
    EXPECT_EQ(enter("drop"), "fall");
    // A state listed without animations leaves the previous one playing.
    EXPECT_EQ(enter("empty"), "fall");
    // Going from fall to idle passes through land first, and idle follows when that has ended.
    EXPECT_EQ(enter("stand"), "land");
    StepSeconds(0.3f);
    EXPECT_EQ(The<Skeleton>().Animation(), "idle");

    // The same state gave idle with wp0; trying wp1 gives guard, although currentWeapon is
    // unchanged.
    MainModel::tryWeapon = "wp1";
    animator.SetTrigger("lost");
    animator.SetTrigger("kept");
    EXPECT_EQ(enter("stand"), "guard");
    EXPECT_FALSE(animator.GetBool("lost"));
    EXPECT_TRUE(animator.GetBool("kept"));
}

} // namespace
} // namespace kivra
