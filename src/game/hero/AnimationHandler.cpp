/*
 * Turns animator states into skeleton clips. StateMachineHandler listens to the animator and
 * passes each state on as a hash; AnimationHandler looks the hash up in its table, plays the clip
 * on the track with the layer's number, and sends the state's name to the listening objects. After
 * each state entered, leftover triggers are cleared. The table and the transitions are data, so a
 * new state needs an entry there rather than code.
 */
#include "game/hero/AnimationHandler.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "game/core/GameConstant.h"
#include "game/core/model/MainModel.h"

namespace kivra {
namespace {

constexpr float kLayerFadeTime = 0.1f;

} // namespace

REGISTER_COMPONENT(AnimationHandler);
REGISTER_COMPONENT(StateMachineHandler);

void AnimationHandler::StateNameToAnimationReference::Describe(Schema<StateNameToAnimationReference>& schema)
{
    REQUIRED(stateName);
    FIELD(animations);
    FIELD(loop);
    FIELD(mixTime);
}

void AnimationHandler::AnimationTransition::Describe(Schema<AnimationTransition>& schema)
{
    REQUIRED(from);
    REQUIRED(to);
    REQUIRED(transition);
}

void AnimationHandler::Describe(Schema<AnimationHandler>& schema)
{
    FIELD(m_stateEnter);
    FIELD(m_stateExit);
    REQUIRED(m_skeleton);
    FIELD(m_statesAndAnimations);
    FIELD(m_stateTransitions);
}

int AnimationHandler::StringToHash(std::string_view name)
{
    return Animator::StringToHash(name);
}

void AnimationHandler::OnStateEnter(int shortNameHash, int layerIndex)
{
    const StateNameToAnimationReference* state = FindState(shortNameHash);
    // A state missing from the table changes no clip and is not announced either.
    if (!state)
        return;
    if (!state->animations.empty()) {
        // The second clip is for bare hands. A state with a single clip uses it with or without a
        // weapon, since index 1 would not exist.
        const bool bare = state->animations.size() > 1 && MainModel::CurrentWeapon() == GameConstant::DEFAULT_WEAPON;
        PlayNewAnimation(state->animations[bare ? 1 : 0], layerIndex, state->loop, state->mixTime);
    } else if (layerIndex != 0) {
        // An upper layer with nothing to play fades out so that the layers below show again. On
        // layer 0 the current clip simply goes on.
        m_skeleton->QueueEmpty(layerIndex, kLayerFadeTime);
    }
    if (m_stateEnter)
        m_stateEnter->Send("OnStateEnter", state->stateName);
}

void AnimationHandler::OnStateExit(int shortNameHash, int /*layerIndex*/)
{
    if (const StateNameToAnimationReference* state = FindState(shortNameHash); state && m_stateExit)
        m_stateExit->Send("OnStateExit", state->stateName);
}

void AnimationHandler::SetFlip(float horizontal)
{
    if (horizontal != 0)
        m_skeleton->flipX = horizontal < 0;
}

const AnimationHandler::StateNameToAnimationReference* AnimationHandler::FindState(int shortNameHash) const
{
    // The animator's names are hashed by the same function, so equal names match. If a name is
    // listed twice, the first entry wins.
    for (const StateNameToAnimationReference& state : m_statesAndAnimations)
        if (StringToHash(state.stateName) == shortNameHash)
            return &state;
    return nullptr;
}

void AnimationHandler::PlayNewAnimation(const std::string& target, int track, bool loop, float mixTime)
{
    for (const AnimationTransition& between : m_stateTransitions) {
        // The clip now on this same track decides whether a transition fits, and the first match
        // is taken. The target is queued behind the transition clip, and mixTime plays no part on
        // this path.
        if (between.from == m_skeleton->Animation(track) && between.to == target) {
            m_skeleton->Play(between.transition, track);
            m_skeleton->Queue(target, loop, track);
            return;
        }
    }
    TrackEntry& entry = m_skeleton->Set(target, loop, track);
    if (!Approximately(mixTime, 0))
        entry.SetMix(mixTime);
}

void StateMachineHandler::Describe(Schema<StateMachineHandler>& schema)
{
    FIELD(m_ignoreTriggerAutoClear);
}

void StateMachineHandler::OnCreate()
{
    m_animator = Get<Animator>();
    m_animationHandler = Get<AnimationHandler>();
    Listen(m_animator->stateEntered, &StateMachineHandler::OnStateEnter);
    Listen(m_animator->stateExited, &StateMachineHandler::OnStateExit);
}

void StateMachineHandler::OnStateEnter(const std::string& state, int layer)
{
    m_animationHandler->OnStateEnter(AnimationHandler::StringToHash(state), layer);
    // A trigger that no transition has used would otherwise stay set and could fire much later,
    // from a state where it was not meant. This happens on entry to a state in any layer, so a
    // trigger that has to outlast a state change belongs in m_ignoreTriggerAutoClear.
    for (const std::string& trigger : m_animator->Triggers())
        if (std::ranges::count(m_ignoreTriggerAutoClear, trigger) == 0)
            m_animator->ResetTrigger(trigger);
}

void StateMachineHandler::OnStateExit(const std::string& state, int layer)
{
    m_animationHandler->OnStateExit(AnimationHandler::StringToHash(state), layer);
}

} // namespace kivra
