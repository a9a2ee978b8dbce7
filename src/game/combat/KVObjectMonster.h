#pragma once

#include "game/combat/KVObjectInteractive.h"
#include "game/core/HeroContact.h"

namespace kivra {

/// A hittable that acts: it attacks, faces a side, can be held still by a spawner, drops loot and reports its removal.
class KVObjectMonster : public KVObjectInteractive {
public:
    static void Describe(Schema<KVObjectMonster>& schema);

    void OnHit(DamageDealerInfo& attackerInfor) override;
    virtual void Attack() { bodyState = State::Attacking; }
    virtual void AttackComplete() { bodyState = State::Normal; }
    virtual void PlayerInRange(Collider& /*other*/) {}
    virtual void PlayerOutRange(Collider& /*other*/) {}
    virtual void StartBehaviour();
    virtual void PauseBehaviour();

    /// Faces right for +1 and left for -1; the HP bar is never mirrored.
    virtual void UpdateDirection(int direction);
    /// Faces the side that a move leads to; left if neither.
    void UpdateDirection(Vec2 moveDirection) { UpdateDirection(moveDirection.x > 0 ? 1 : -1); }
    /// Faces the hero, unless it is within one unit to either side.
    virtual void TurnToPlayer();
    int Direction() const { return m_direction; }

    /// False while it is paused.
    bool startBehaviour = true;
    std::vector<Ref<Body>> deadDropItems;

protected:
    void OnDestroy() override;
    void Dead() override;
    virtual void DropItem();
    void UnmirrorHpBar();

    int m_direction = 0;
    Vec2 m_baseScale;
};

/// Tells its parent "PlayerInRange" and "PlayerOutRange".
class KVMonsterActiveRange final : public Component {
private:
    void OnTriggerEnter(Collider& other) override { Tell("PlayerInRange", other); }
    void OnTriggerExit(Collider& other) override { Tell("PlayerOutRange", other); }
    void Tell(std::string_view message, Collider& other);
};

/// A range that makes whatever calls the designer lists, with the hero's body collider as their argument.
class HeroSensor final : public Component {
public:
    static void Describe(Schema<HeroSensor>& schema);

private:
    void OnTriggerEnter(Collider& other) override { Call(m_onEnter, other); }
    void OnTriggerStay(Collider& other) override { Call(m_onStay, other); }
    void OnTriggerExit(Collider& other) override { Call(m_onExit, other); }
    static void Call(const BoundCalls& calls, Collider& other);

    BoundCalls m_onEnter;
    BoundCalls m_onStay;
    BoundCalls m_onExit;
};

/// A hit box that passes its hits on to its parent.
class KVMonsterBody final : public Component {
public:
    static void Describe(Schema<KVMonsterBody>& schema);

private:
    void OnHit(DamageDealerInfo& hit) { Parent()->Send("OnHit", hit); }
};

} // namespace kivra
