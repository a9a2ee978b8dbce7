/*
 * Moves a projectile along a line worked out afresh each frame from its launch point, direction
 * and age, and bursts it on a contact that it may not pass through. OnFrame stands idle until Init
 * records the launch. Homing bends only the direction, so the whole line swings about the launch
 * point. A second component, placed on the picture, removes projectiles that drop off the screen.
 */
#include "game/enemies/projectiles/KVEnemyBullet.h"

#include "engine/physics/Physics.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/GameLayers.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 15;
constexpr float kHomingStep = 0.1f;
constexpr float kShortestHomingTime = 0.0001f;
constexpr float kFastestHoming = 100;
constexpr float kFallingSpeed = -0.1f;

} // namespace

REGISTER_COMPONENT(KVEnemyBullet);
REGISTER_COMPONENT(KVObjectAutoDestroyBullet);

void KVEnemyBullet::Describe(Schema<KVEnemyBullet>& schema)
{
    FIELD(m_fxExplosion);
    FIELD(m_autoDestroy);
    FIELD(m_timeDestroy);
    FIELD(m_fromMonster);
    FIELD(m_noNeedInit);
    FIELD(m_canRotate);
    FIELD(m_rotateClockwise);
    FIELD(m_rotateSpeed);
    FIELD(m_bulletUI);
    FIELD(m_scaleCurve);
    FIELD(m_canPassGround);
    FIELD(m_continueAfterHitPlayer);
    FIELD(m_audioExplode);
    FIELD(m_groundHitWave);
    FIELD(m_groundHitFilter);
}

void KVEnemyBullet::OnCreate()
{
    m_rigidbody = Get<Body>();
}

void KVEnemyBullet::OnStart()
{
    if (const auto dealDamage = Get<KVObjectDealDamage>())
        dealDamage->SetFromBody(false);
}

void KVEnemyBullet::Init(Vec2 direction, float speed, bool isClockWise)
{
    m_direction = direction.Normalized();
    m_speed = speed;
    m_startTime = Clock::ExactTime();
    m_startPos = Position();
    m_rotateClockwise = isClockWise;
    m_start = true;
    if (m_autoDestroy)
        Object().Destroy(m_timeDestroy);
}

void KVEnemyBullet::SetHoming(Ref<SceneObject> target, float homingRatio)
{
    m_homingTarget = target;
    // Home divides by this, so it must stay above zero; a ratio of 0 becomes 0.0001.
    m_homingRatio = std::max(homingRatio, kShortestHomingTime);
}

void KVEnemyBullet::OnFrame()
{
    if (!m_start)
        return;
    const float age = float(Clock::ExactTime() - m_startTime);
    if (m_canRotate)
        Turn();
    if (m_canDoScale && !m_scaleCurve.keys.empty())
        Object().SetLocalScale(m_scaleCurve.Evaluate(age));
    // Spin and scale come before this, so they also work on a bullet that its body moves. Homing
    // does not, as it acts through the direction used below.
    if (m_speed == 0)
        return;
    if (m_homingTarget)
        Home();
    Object().SetPosition(Vec3(m_startPos + m_direction * m_speed * age));
}

void KVEnemyBullet::Turn()
{
    const float sense = m_rotateClockwise ? -1 : 1;
    // A picture with a positive spin turns alone. Otherwise the whole object follows the body's
    // velocity, with the angle negated when the clockwise flag is set.
    if (m_rotateSpeed > 0 && m_bulletUI)
        m_bulletUI->Rotate(m_rotateSpeed * sense);
    else if (m_rigidbody)
        Object().SetRotation(m_rigidbody->Velocity().Angle() * sense);
}

// The speed that a critically damped spring would reach in one step from rest is added to the direction.
void KVEnemyBullet::Home()
{
    const Vec2 desired = (m_homingTarget->Position() - Position()).XY().Normalized();
    const Vec2 gap = MoveTowards(Vec2(), desired - m_direction, kFastestHoming * m_homingRatio);
    const float omega = 2 / m_homingRatio;
    // The step is a fixed 0.1, not the frame's time, so the turn goes by frames. With a ratio of
    // 2, omega is 1, x is 0.1 and decay about 0.905, which adds some 9% of the gap each frame.
    const float x = omega * kHomingStep;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 rate = gap * (omega * x * decay);
    m_direction = (m_direction + rate).Normalized();
}

bool KVEnemyBullet::Passes(const SceneObject& other) const
{
    const bool isTerrain = other.HasTag("ground") || other.HasTag("one-way") || other.Layer() == layers::kBreakableDoor;
    return other.HasTag("magnet") || other.HasTag("decor") || (m_fromMonster && other.HasTag("monster")) ||
           (m_canPassGround && isTerrain) || (m_continueAfterHitPlayer && other.Layer() == layers::kPlayer);
}

void KVEnemyBullet::OnTriggerEnter(Collider& other)
{
    if ((!m_start && !m_noNeedInit) || Passes(other.Object()))
        return;
    m_start = false;
    ExplosionEffect();
    if (other.Object().HasTag("ground") && m_groundHitWave)
        SendGroundWave();
}

void KVEnemyBullet::SendGroundWave() const
{
    // The ray supplies the surface's normal, to which the wave is tilted; flat ground leaves it
    // upright. Without a hit there is no wave.
    if (const CastHit ground = Physics::Raycast(m_startPos, Position().XY() - m_startPos, kInfinity, m_groundHitFilter))
        Instantiate(m_groundHitWave, Spawn{Parent(), Position(), SignedAngle(kUp, ground.normal)})->SetActive(true);
}

void KVEnemyBullet::ExplosionEffect()
{
    // The effect goes under the bullet's parent, not the bullet, so that it outlives the Destroy
    // below.
    if (m_fxExplosion)
        Instantiate(m_fxExplosion, Position(), Parent())->SetActive(true);
    if (m_audioExplode)
        SoundManager::PlaySound3D(m_audioExplode, kHearingDistance, false, Position());
    if (m_bulletUI)
        m_bulletUI->SetActive(false);
    Object().Destroy();
}

void KVObjectAutoDestroyBullet::Describe(Schema<KVObjectAutoDestroyBullet>& schema)
{
    FIELD(m_parentRigidbody);
}

void KVObjectAutoDestroyBullet::OnCreate()
{
    if (!m_parentRigidbody)
        m_parentRigidbody = Object().GetInParents<Body>();
}

void KVObjectAutoDestroyBullet::OnBecameInvisible()
{
    // A projectile that leaves the view while rising stays, since it may fall back in.
    if (m_parentRigidbody && m_parentRigidbody->Velocity().y < kFallingSpeed && Parent())
        Parent()->Destroy();
}

} // namespace kivra
