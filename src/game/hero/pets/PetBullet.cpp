/*
 * Flies a pet's shot in a straight line until it touches something hittable or the ground, then
 * explodes. Init must be called first: until then the bullet neither moves nor reacts. The damage
 * bonus is read at the hit, so a boost gained during the flight counts.
 */
#include "game/hero/pets/PetBullet.h"

#include "game/combat/KVObjectInteractive.h"
#include "game/core/GameLayers.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/boosts/BuffManager.h"

namespace kivra {

constexpr float kExplosionEarshot = 15;

REGISTER_COMPONENT(PetBullet);

void PetBullet::Describe(Schema<PetBullet>& schema)
{
    REQUIRED(m_fxExplosion);
    FIELD(m_autoDestroy);
    FIELD(m_timeDestroy);
    FIELD(m_canRotate);
    FIELD(m_rotateSpeed);
    FIELD(m_bulletUI);
    FIELD(m_audioExplode);
    FIELD(damage);
    FIELD(criticalRate);
    FIELD(criticalDamageRate);
}

void PetBullet::Init(Vec2 direction, float speed, float shotDamage, bool isClockWise)
{
    m_direction = direction.Normalized();
    m_speed = speed;
    m_startTime = Clock::Time();
    m_startPos = Position();
    damage = TruncateToInt(shotDamage);
    m_rotateClockwise = isClockWise;
    m_start = true;
    if (m_autoDestroy)
        Object().Destroy(m_timeDestroy);
}

void PetBullet::OnFrame()
{
    if (!m_start)
        return;
    if (m_canRotate)
        Turn();
    // Reckoned from the start point and time, so the path does not depend on the frame rate.
    if (m_speed != 0)
        Object().SetPosition(Vec3(m_startPos + m_direction * ((Clock::Time() - m_startTime) * m_speed)));
}

void PetBullet::Turn()
{
    const float way = m_rotateClockwise ? -1 : 1;
    if (m_bulletUI && m_rotateSpeed != 0)
        m_bulletUI->Rotate(way * m_rotateSpeed);
    else
        Object().SetRotation(way * Get<Body>()->Velocity().Angle());
}

void PetBullet::OnTriggerEnter(Collider& other)
{
    using namespace layers;
    const int layer = other.Object().Layer();
    const bool hittable = layer == kMonster || layer == kBoss || layer == kBox || layer == kTriggerBullet;
    if (!m_start || !(hittable || layer == kGround))
        return;
    // Cleared first, so a second contact cannot explode or deal damage again.
    m_start = false;
    Explode();
    // The collider may belong to a part of the enemy, so the search goes up through its parents.
    // Ground ends the flight without a hit.
    if (const auto target = other.Object().GetInParents<KVObjectInteractive>(); target && hittable)
        target->Object().Send("OnHit", attackData());
}

void PetBullet::Explode()
{
    Instantiate(m_fxExplosion, Position(), Parent())->SetActive(true);
    SoundManager::PlaySound3D(m_audioExplode, kExplosionEarshot, false, Position());
    if (m_bulletUI)
        m_bulletUI->SetActive(false);
    Object().Destroy();
}

DamageDealerInfo PetBullet::attackData() const
{
    // The bonus is cut to a whole number before it is added: 34 with 25 percent gives 8.5, so 8,
    // and a total of 42; a criticalDamageRate of 2 would make 84.
    const int total = damage + TruncateToInt(BuffManager::petDamageBonusPercent * static_cast<float>(damage) / 100);
    const bool critical = Random::Range(0, 100) <= criticalRate;
    return {.damage = critical ? total * criticalDamageRate : total, .critical = critical};
}

} // namespace kivra
