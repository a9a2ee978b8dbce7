#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Animator;
class Skeleton;

/// Plays the skeleton's animation for each animator state, and says which state began or ended.
class AnimationHandler final : public Component {
public:
    struct StateNameToAnimationReference {
        static void Describe(Schema<StateNameToAnimationReference>& schema);

        std::string stateName;
        /// With a weapon and, if it differs, with bare hands.
        std::vector<std::string> animations;
        bool loop = false;
        /// 0 keeps the animation's own.
        float mixTime = 0;
    };
    /// A clip that plays between two animations.
    struct AnimationTransition {
        static void Describe(Schema<AnimationTransition>& schema);

        std::string from;
        std::string to;
        std::string transition;
    };

    static void Describe(Schema<AnimationHandler>& schema);
    static int StringToHash(std::string_view name);

    void OnStateEnter(int shortNameHash, int layerIndex);
    void OnStateExit(int shortNameHash, int layerIndex);
    /// Only the sign counts, and 0 changes nothing.
    void SetFlip(float horizontal);

private:
    const StateNameToAnimationReference* FindState(int shortNameHash) const;
    void PlayNewAnimation(const std::string& target, int track, bool loop, float mixTime);

    Ref<SceneObject> m_stateEnter;
    Ref<SceneObject> m_stateExit;
    Ref<Skeleton> m_skeleton;
    std::vector<StateNameToAnimationReference> m_statesAndAnimations;
    std::vector<AnimationTransition> m_stateTransitions;
};

/// Reports the states of the animator on its object to the AnimationHandler there, and drops unused triggers.
class StateMachineHandler final : public Component {
public:
    static void Describe(Schema<StateMachineHandler>& schema);

private:
    void OnCreate() override;
    void OnStateEnter(const std::string& state, int layer);
    void OnStateExit(const std::string& state, int layer);

    std::vector<std::string> m_ignoreTriggerAutoClear;

    Ref<Animator> m_animator;
    Ref<AnimationHandler> m_animationHandler;
};

} // namespace kivra
