/*
 * Gives monsters three attacks: a pair of waves along the ground, a lunge with a hit area, and a
 * growing blast. The waves leave as soon as their sender is created. The lunge is a routine that
 * waits, strikes and may wait again, so breaking it off means stopping the routine too. The blast
 * has to be armed before it is set off; from then on each frame widens its trigger, whose contacts
 * deal the damage.
 */
#include "game/enemies/behaviours/Attacks.h"

#include "engine/render/Particles.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/hubs/KVGameController.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"

namespace kivra {

/// Sends one wave to either side, along the surface that it stands on, and is gone.
class MonsterProjectileWaveBehavior final : public Component {
public:
    static void Describe(Schema<MonsterProjectileWaveBehavior>& schema)
    {
        REQUIRED(m_waveTemplate);
        FIELD(m_speed);
    }

private:
    void OnCreate() override
    {
        SendWave(-Right());
        SendWave(Right());
        // The waves hang from this object's parent, so they outlive it.
        Object().Destroy();
    }

    void SendWave(Vec2 direction)
    {
        // Up() follows the object's tilt, so the template's local height is measured away from the
        // surface, however steep that is.
        const Vec3 start = Position() + Up() * m_waveTemplate->Object().LocalPosition().y;
        const auto wave = Instantiate(m_waveTemplate, Spawn{Parent(), start, SignedAngle(kUp, Up())});
        for (const auto& particles : wave->Object().GetAllInChildren<Particles>())
            particles->startRotation = wave->Object().Rotation();
        wave->Init(direction, m_speed);
        wave->Object().SetActive(true);
    }

    Ref<KVEnemyBullet> m_waveTemplate;
    float m_speed = 0;
};

REGISTER_COMPONENT(MonsterProjectileWaveBehavior);
REGISTER_COMPONENT(MonsterMeleeAttackBehavior);
REGISTER_COMPONENT(MonsterExplodeBehavior);

void MonsterMeleeAttackBehavior::Describe(Schema<MonsterMeleeAttackBehavior>& schema)
{
    REQUIRED(m_attackCollider);
}

void MonsterMeleeAttackBehavior::Attack(int direction, float attackMomentum, float startDelay, float duration)
{
    Run(IAttack(direction, attackMomentum, startDelay, duration));
}

Routine MonsterMeleeAttackBehavior::IAttack(int direction, float attackMomentum, float startDelay, float duration)
{
    co_await Seconds(startDelay);
    m_attackCollider->SetActive(true);
    Get<Body>()->AddImpulse({attackMomentum * float(direction), 0});
    if (duration > 0) {
        co_await Seconds(duration);
        EndAttack();
    }
}

void MonsterMeleeAttackBehavior::DisableAttack()
{
    // Stopping comes first: a stopped routine does not reach its own EndAttack, so the area is
    // switched off here.
    StopRoutines();
    EndAttack();
}

void MonsterExplodeBehavior::Describe(Schema<MonsterExplodeBehavior>& schema)
{
    MESSAGE(Explode);
    schema.Check([](const Component& self) { return self.Get<CircleCollider>() ? "" : "it needs a CircleCollider"; });
}

void MonsterExplodeBehavior::OnCreate()
{
    m_explosionCollider = Get<CircleCollider>();
    m_radius = m_explosionCollider->Radius();
    m_explosionCollider->SetRadius(0);
    m_explosionCollider->SetEnabled(false);
}

void MonsterExplodeBehavior::SetExplosionInfo(int playerDamage, int monsterDamage, float duration,
                                              Ref<SceneObject> /*attackerTransform*/)
{
    m_explosionDamageInfo = DamageDealerInfo{.attacker = Object()};
    m_damageToPlayer = playerDamage;
    m_damageToMonster = monsterDamage;
    m_duration = duration;
}

void MonsterExplodeBehavior::OnFrame()
{
    if (!m_explosionCollider->Enabled())
        return;
    // Tested before the division, so a duration of 0 ends the blast instead of dividing by zero.
    // Nothing resets m_elapsedTime, hence one growth per object.
    if (m_elapsedTime >= m_duration) {
        m_explosionCollider->SetEnabled(false);
        return;
    }
    // With a radius of 3 and a duration of 0.5, the trigger has reached 1.5 after 0.25 seconds.
    m_explosionCollider->SetRadius(m_elapsedTime / m_duration * m_radius);
    m_elapsedTime += Clock::Delta();
}

void MonsterExplodeBehavior::OnTriggerEnter(Collider& other)
{
    if (!m_explosionDamageInfo)
        return;
    // One record serves all hits, so its damage is set anew for each victim. Monsters are spared
    // when their damage is below 1; the hero's has no such limit.
    if (IsHero(other)) {
        m_explosionDamageInfo->damage = m_damageToPlayer;
        KVGameController::HitPlayer(*m_explosionDamageInfo);
    } else if (other.Get<KVObjectMonster>() && m_damageToMonster >= 1) {
        m_explosionDamageInfo->damage = m_damageToMonster;
        other.Object().Send("OnHit", *m_explosionDamageInfo);
    }
}

} // namespace kivra
