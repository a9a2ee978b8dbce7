#pragma once

#include "game/core/model/DamageDealerInfo.h"
#include "game/enemies/prototype/Params.h"
#include "game/enemies/prototype/StateMachine.h"

namespace kivra {

class BaseMonsterBehaviour_Test;

/// The keys of a monster's states. "Alert" has no state.
struct C_MonsterActionState {
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Move = "Move";
    static constexpr const char* Attack = "Attack";
    static constexpr const char* Hit = "Hit";
    static constexpr const char* Dead = "Dead";
    static constexpr const char* Alert = "Alert";
};

/// A state of a BaseMonsterBehaviour_Test, with its animation. All its work is done as it is entered.
class MonsterActionState : public State {
public:
    explicit MonsterActionState(std::string animName) : _animName(std::move(animName)) {}

    void SetOwner(Ref<Entity> owner) override;
    void OnReEnter(const std::any& /*obj*/) override {}
    void OnUpdate() override {}
    void OnLeave(const std::string& /*stateKey*/) override {}

protected:
    /// A `std::string` in `obj` replaces its animation from now on.
    void Animate(const std::any& obj, bool loop);

    Ref<BaseMonsterBehaviour_Test> _monster;
    std::string _animName;
};

/// Standing.
class MonsterIdleState final : public MonsterActionState {
public:
    using MonsterActionState::MonsterActionState;
    void OnEnter(const std::any& obj) override { Animate(obj, true); }
    std::string GetStateKey() const override { return C_MonsterActionState::Idle; }
};

/// Walking.
class MonsterMoveState final : public MonsterActionState {
public:
    using MonsterActionState::MonsterActionState;
    void OnEnter(const std::any& obj) override;
    std::string GetStateKey() const override { return C_MonsterActionState::Move; }
};

/// Entered only on request.
class MonsterAttackState final : public MonsterActionState {
public:
    using MonsterActionState::MonsterActionState;
    void OnEnter(const std::any& obj) override { Animate(obj, false); }
    std::string GetStateKey() const override { return C_MonsterActionState::Attack; }
};

/// Taking a hit, which may lead on to "Dead".
class MonsterHitState final : public MonsterActionState {
public:
    /// The animation, what follows it, and the hit.
    using Param = ThreeParam<std::string, Callback, DamageDealerInfo>;

    using MonsterActionState::MonsterActionState;
    void OnEnter(const std::any& obj) override;
    std::string GetStateKey() const override { return C_MonsterActionState::Hit; }
};

/// Dying.
class MonsterDeadState final : public MonsterActionState {
public:
    /// The animation, and what follows it.
    using Param = TwoParam<std::string, Callback>;

    using MonsterActionState::MonsterActionState;
    void OnEnter(const std::any& obj) override;
    std::string GetStateKey() const override { return C_MonsterActionState::Dead; }
};

} // namespace kivra
