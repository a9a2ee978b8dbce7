/*
 * Flies a bullet that a blow can turn back or slow, and deals its damage on contact. Triggers and
 * solid collisions both end in Strike, which decides whether the bullet passes, whom it hurts and
 * when it bursts. A solid hit on ground or wall can also leave a wave, which lays its segments on
 * both sides and then flashes them in pairs. The burst flag closes the bullet to further blows and
 * contacts while it waits to be destroyed.
 */
#include "game/enemies/projectiles/KVEnemyBulletAttackable.h"

#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/projectiles/AreaDamage.h"
#include "game/hero/KVPlayerController.h"

namespace kivra {
namespace {

constexpr float kReflectedSpeedRatio = 1.5f;
constexpr float kLingerTime = 0.2f;
constexpr float kWaveBeat = 0.1f;

} // namespace

REGISTER_COMPONENT(KVObjectBulletWave);
REGISTER_COMPONENT(KVEnemyBulletAttackable);

void KVObjectBulletWave::Describe(Schema<KVObjectBulletWave>& schema)
{
    REQUIRED(m_left);
    REQUIRED(m_right);
    REQUIRED(m_effect);
    FIELD(m_effectDistance);
    FIELD(m_audioExplode);
}

void KVObjectBulletWave::Init(int maxChild)
{
    // Half goes to each side, rounded down: 10 gives 5 and 5, 7 gives 3 and 3. The negative step
    // lays this row leftwards. Both rows must be in place before ISpreadOut counts them.
    LaySegments(m_effect, *m_left, maxChild / 2, -m_effectDistance);
    LaySegments(m_effect, *m_right, maxChild / 2, m_effectDistance);
    Run(ISpreadOut());
}

Routine KVObjectBulletWave::ISpreadOut()
{
    for (int i = 0; i < std::min(m_left->ChildCount(), m_right->ChildCount()); ++i) {
        // The left flash is started without waiting and the right one is awaited, so a pair
        // flashes together. Each takes two beats, so the next pair follows after 0.2 seconds and
        // five pairs take one second.
        Run(FlashSegment(m_left->Child(i), m_audioExplode, kWaveBeat));
        GameController::ShakeCameraWeak();
        co_await FlashSegment(m_right->Child(i), m_audioExplode, kWaveBeat);
    }
}

void KVEnemyBulletAttackable::Describe(Schema<KVEnemyBulletAttackable>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(m_fxExplosion);
    FIELD(m_slowSpeedRatio);
    FIELD(m_slowTime);
    FIELD(m_waveSpreadOutRange);
    FIELD(m_canInvertMovement);
    FIELD(m_autoDestroy);
    FIELD(m_timeDestroy);
    FIELD(m_fromMonster);
    FIELD(m_noNeedInit);
    FIELD(m_canRotate);
    FIELD(m_rotateSpeed);
    FIELD(m_bulletUI);
    FIELD(m_wave);
    FIELD(m_audioExplode);
}

void KVEnemyBulletAttackable::OnCreate()
{
    m_rigidbody = Get<Body>();
    m_collider = Get<CircleCollider>();
}

void KVEnemyBulletAttackable::Init(Vec2 direction, float speed, DamageDealerInfo damageDealerInfo)
{
    m_direction = direction.Normalized();
    m_speed = m_baseSpeed = speed;
    m_damageDealerInfor = damageDealerInfo;
    m_start = true;
    if (m_autoDestroy)
        Object().Destroy(m_timeDestroy);
}

void KVEnemyBulletAttackable::OnFrame()
{
    if (!m_start)
        return;
    if (m_canRotate && m_rotateSpeed > 0 && m_bulletUI)
        m_bulletUI->Rotate(m_rotateSpeed);
    else if (m_canRotate && m_rigidbody)
        Object().SetRotation(m_rigidbody->Velocity().Angle());
    // The direction counts in the bullet's own axes, so turning the object turns its flight as
    // well.
    if (m_speed != 0)
        Object().Translate((Right() * m_direction.x + Up() * m_direction.y) * m_speed * Clock::Delta());
}

// Once burst it lingers inert: a blow must not send a hidden bullet back out, able to strike again.
void KVEnemyBulletAttackable::OnHit(DamageDealerInfo&)
{
    if (m_burst)
        return;
    if (m_canInvertMovement && !m_inverted)
        Reflect();
    else
        SlowDown();
}

void KVEnemyBulletAttackable::Reflect()
{
    // From here on Strike no longer lets a monster's bullet pass through monsters, and the next
    // blow slows it instead of turning it again.
    m_inverted = true;
    // Init also makes the raised speed the new base: a bullet at 4 comes back at 6, and a later
    // slowdown returns to 6.
    Init(-m_direction, m_speed * kReflectedSpeedRatio, m_damageDealerInfor);
    // So that it meets anew what it was passing through.
    m_collider->SetEnabled(false);
    After(NextFrame(), [this] { m_collider->SetEnabled(true); });
}

void KVEnemyBulletAttackable::SlowDown()
{
    // A new blow restarts the full slow time. The slow speed comes from the base, so blows do not
    // add up: at a ratio of 0.5, a base of 4 gives 2 each time.
    m_slowdownRoutine.Stop();
    m_speed = m_baseSpeed * m_slowSpeedRatio;
    m_slowdownRoutine = After(m_slowTime, [this] { m_speed = m_baseSpeed; });
}

// Bare areas are no obstacle. Else it would burst on the hero's coin magnet, four units short of him, and hurt no one;
// and once sent back, it could spend itself on a monster's hurt box, which takes no hit.
void KVEnemyBulletAttackable::OnTriggerEnter(Collider& other)
{
    if (!other.IsTrigger() || other.Get<KVObjectInteractive>())
        Strike(other.Object());
}

void KVEnemyBulletAttackable::OnCollisionEnter(const Collision& collision)
{
    SceneObject& other = collision.other->Object();
    // Strike comes first because the bullet must burst whether or not it has a wave. When it
    // passes through, no wave is left either.
    if (!Strike(other) || !m_wave || !(other.HasTag("ground") || other.HasTag("wall")))
        return;
    const auto wave = Instantiate(m_wave, Spawn{Parent(), collision.point, SignedAngle(kUp, collision.normal)});
    wave->Object().SetActive(true);
    wave->Init(m_waveSpreadOutRange);
}

bool KVEnemyBulletAttackable::Strike(SceneObject& other)
{
    if (m_burst || (!m_start && !m_noNeedInit) || (m_fromMonster && !m_inverted && other.HasTag("monster")))
        return false;
    // Stops the flight in OnFrame, so the bullet lingers where it struck.
    m_start = false;
    if (other.Get<KVPlayerController>())
        KVGameController::HitPlayer(m_damageDealerInfor);
    else
        other.Send("OnHit", m_damageDealerInfor);
    ExplosionEffect();
    return true;
}

void KVEnemyBulletAttackable::ExplosionEffect()
{
    m_burst = true;
    if (m_fxExplosion)
        Instantiate(m_fxExplosion, Position(), Parent());
    if (m_audioExplode)
        SoundManager::PlaySound(m_audioExplode);
    if (m_bulletUI)
        m_bulletUI->SetActive(false);
    Object().Destroy(kLingerTime);
}

} // namespace kivra
