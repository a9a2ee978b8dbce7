#pragma once

#include "engine/physics/Body.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

/// Throws its body forward with a hit area switched on.
class MonsterMeleeAttackBehavior final : public Component {
public:
    static void Describe(Schema<MonsterMeleeAttackBehavior>& schema);

    /// `direction` is +1 or -1. Without a `duration` above 0 the area stays on until the attack is ended.
    void Attack(int direction, float attackMomentum, float startDelay, float duration);
    Routine IAttack(int direction, float attackMomentum, float startDelay, float duration);
    void EndAttack() { m_attackCollider->SetActive(false); }
    /// Also calls off the attacks that are still waiting.
    void DisableAttack();

private:
    Ref<SceneObject> m_attackCollider;
};

/// A blast that grows, once, to the radius of its circle trigger, and hurts the hero and monsters that it reaches.
class MonsterExplodeBehavior final : public Component {
public:
    static void Describe(Schema<MonsterExplodeBehavior>& schema);

    /// Arms it. The blast itself is the attacker, whoever has set it off.
    void SetExplosionInfo(int playerDamage, int monsterDamage, float duration, Ref<SceneObject> attackerTransform = {});
    void Explode() { m_explosionCollider->SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    std::optional<DamageDealerInfo> m_explosionDamageInfo;
    int m_damageToPlayer = 0;
    int m_damageToMonster = 0;
    Ref<CircleCollider> m_explosionCollider;
    float m_radius = 0;
    float m_duration = 0;
    float m_elapsedTime = 0;
};

} // namespace kivra
