/*
 * Moves the things that weapons send off and passes their damage on to what they touch. Each
 * projectile is inert until its Init arms it, because steps and contacts check m_ready. Arrow ends
 * at its first contact, Wind passes through its targets until its time is up, and BattleAxeTrail
 * lays out a row of spikes that strike in turn.
 */
#include "game/hero/weapons/WeaponProjectiles.h"

#include "engine/render/Sprite.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/HeroContact.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr float kEarshot = 10;
constexpr float kWindGrowth = 1.2f;
constexpr float kWindFadeDelay = 0.2f;
constexpr float kWindFadeTime = 0.2f;
constexpr int kTrailSpikes = 8;
constexpr float kTrailLifeTime = 3;
constexpr float kSpikeTime = 0.02f;

} // namespace

REGISTER_COMPONENT(Arrow);
REGISTER_COMPONENT(Wind);
REGISTER_COMPONENT(BattleAxeTrailChild);
REGISTER_COMPONENT(BattleAxeTrail);

void WeaponProjectile::Arm(int damage)
{
    // The attacker is the projectile itself, not the hero who sent it.
    m_damageDealerInfo = {.damage = damage, .attacker = Object()};
    m_ready = true;
}

void WeaponProjectile::Strike(Collider& other)
{
    if (m_ready && other.Get<KVObjectInteractive>())
        other.Object().Send("OnHit", m_damageDealerInfo);
}

void Arrow::Describe(Schema<Arrow>& schema)
{
    FIELD(m_straightFlyTime);
    FIELD(m_fallGravity);
    REQUIRED(m_fxMonsterBeingHit);
    REQUIRED(m_effPoint);
    FIELD(m_hitAudio);
}

void Arrow::Init(int damage, Vec2 direction, float speed)
{
    Arm(damage);
    Get<Body>()->AddImpulse(direction * speed);
}

void Arrow::OnFixedStep()
{
    if (!m_ready)
        return;
    Body& body = *Get<Body>();
    Object().SetRotation(body.Velocity().Angle());
    m_straightTimer += Clock::Delta();
    // The test for less than 1 leaves a body alone that already falls at full gravity or more;
    // with the default m_fallGravity of 3 the change is made once.
    if (m_straightTimer >= m_straightFlyTime && body.gravityScale < 1)
        body.gravityScale = m_fallGravity;
}

void Arrow::OnTriggerEnter(Collider& other)
{
    if (!m_ready || IsHero(other))
        return;
    Strike(other);
    // Placed under the arrow's parent, so the effect outlives the arrow, which is destroyed below.
    Instantiate(m_fxMonsterBeingHit, {Parent(), m_effPoint->Position(), 0.0f});
    SoundManager::PlaySound3D(m_hitAudio, kEarshot, false, m_effPoint->Position());
    Object().Destroy();
}

void Wind::Describe(Schema<Wind>& schema)
{
    REQUIRED(m_renderer);
}

void Wind::Init(int damage, float direction, float speed, float lifeTime, float delayHitTime)
{
    Arm(damage);
    m_velocity = {speed * direction, 0};
    m_lifeTime = lifeTime;
    m_delayHitTime = delayHitTime;
    // The artwork faces left, so a direction of +1 needs a scale of -1 to mirror it. The growth
    // below keeps that sign, ending at -1.2.
    Object().SetLocalScale(Vec3(-direction, 1, 0));
    Tween::Scale(Object(), Vec3(-direction * kWindGrowth, kWindGrowth, 1), lifeTime);
    Tween::Fade(m_renderer, 0, kWindFadeTime).Delay(kWindFadeDelay);
}

void Wind::OnFixedStep()
{
    if (!m_ready)
        return;
    m_lifeTimer += Clock::Delta();
    if (m_lifeTimer >= m_lifeTime)
        Explode();
    else
        Get<Body>()->SetVelocity(m_velocity);
}

void Wind::OnTriggerEnter(Collider& other)
{
    // A target entered before the delay is over is not struck by that contact: with a delay of 0.1
    // s, one touched after 0.05 s is spared.
    if (m_lifeTimer >= m_delayHitTime)
        Strike(other);
}

void BattleAxeTrail::Describe(Schema<BattleAxeTrail>& schema)
{
    REQUIRED(m_right);
    REQUIRED(m_effect);
    FIELD(m_effectDistance);
    FIELD(m_audioExplode);
}

void BattleAxeTrail::Init(const DamageDealerInfo& damageDealerInfor, float direction)
{
    // Counting from 1 leaves the starting point free: with a distance of 1 and direction -1 the
    // spikes stand at -1 to -8. They wait inactive until ISpreadOut wakes them in this order.
    for (int place = 1; place <= kTrailSpikes; ++place) {
        const Ref<BattleAxeTrailChild> spike = Instantiate(m_effect, m_right);
        spike->Object().SetActive(false);
        spike->Object().SetLocalPosition(Vec3(m_effectDistance * direction * static_cast<float>(place), 0, 0));
        spike->Init(damageDealerInfor.damage);
    }
    Run(ISpreadOut());
    Object().Destroy(kTrailLifeTime);
}

Routine BattleAxeTrail::ISpreadOut()
{
    for (const Ref<SceneObject>& spike : m_right->Children()) {
        const Ref<Collider> area = spike->Get<Collider>();
        spike->SetActive(true);
        SoundManager::PlaySound3D(m_audioExplode, kEarshot, false, spike->Position());
        area->SetEnabled(true);
        // Each spike can hit only during this short wait, though it stays visible afterwards.
        // Eight spikes take about 8 * 0.04 = 0.32 s, well within the trail's 3 s.
        co_await Seconds(kSpikeTime);
        area->SetEnabled(false);
        co_await Seconds(kSpikeTime);
    }
}

} // namespace kivra
