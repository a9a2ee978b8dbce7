/*
 * Entering a state does all of its work here, by calls on the monster and, for a hit or a death,
 * on its plug-in components. The object passed to ChangeState can carry an animation and what
 * follows it, and `std::any_cast` accepts it only in the exact type that the state expects. A hit
 * is settled in HP before its animation is chosen, and a death ends with the coins.
 */
#include "game/enemies/prototype/MonsterActionStates.h"

#include "game/core/hubs/GameController.h"
#include "game/enemies/prototype/BaseMonsterBehaviour.h"

namespace kivra {

void MonsterActionState::SetOwner(Ref<Entity> owner)
{
    State::SetOwner(owner);
    _monster = owner.As<BaseMonsterBehaviour_Test>();
}

void MonsterActionState::Animate(const std::any& obj, bool loop)
{
    if (const auto* name = std::any_cast<std::string>(&obj))
        _animName = *name;
    _monster->PlaySkeletonAnim(0, _animName, loop);
}

void MonsterMoveState::OnEnter(const std::any& obj)
{
    Animate(obj, true);
    if (_monster->MoveSpeed() != 0)
        _monster->PlaySoundWalk();
}

void MonsterHitState::OnEnter(const std::any& obj)
{
    const auto* param = std::any_cast<Param>(&obj);
    // Any other type, or nothing at all, leaves the monster untouched.
    if (!param)
        return;
    const DamageDealerInfo& hit = param->value3;
    _animName = param->value1;
    _monster->m_attackerCache = hit;
    _monster->PlayHitSound();
    if (_monster->canBeKilled)
        _monster->UpdateHP(hit.damage);
    // Asked only after UpdateHP, so that a killing blow doesn't play the hurt over the death. An
    // attack under way keeps its animation too.
    if (!_monster->IsAttacking() && !_monster->isDead()) {
        if (_animName.empty())
            _monster->FakeHurt();
        else
            _monster->PlaySkeletonAnim(0, _animName, false, param->value2);
    }
    _monster->Knockback(hit);
    _monster->GetComponentManager().Execute<DropItemOnHitComponent>();
    _monster->GetComponentManager().Execute<FirstHitTriggerComponent>();
}

void MonsterDeadState::OnEnter(const std::any& obj)
{
    // Without a Param it dies with the animation it already has, and nothing follows.
    Callback onComplete;
    if (const auto* param = std::any_cast<Param>(&obj)) {
        _animName = param->value1;
        onComplete = param->value2;
    }
    for (const auto& [key, value] : _monster->deadTriggerInfos)
        GameController::DoTrigger(key, value, _monster->Object());
    if (!_animName.empty())
        _monster->PlaySkeletonAnim(0, _animName, false, onComplete);
    GameController::MonsterDead(_monster->Object());
    _monster->Harmless();
    _monster->StopRoutines();
    _monster->PlaySoundDead();
    _monster->StopSoundWalk();
    _monster->OnChangeState(true, false);
    _monster->GetComponentManager().Execute<DropItemOnDeadComponent>();
}

} // namespace kivra
