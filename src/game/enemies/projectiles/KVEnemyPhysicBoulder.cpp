/*
 * Lets physics drop a boulder, then drives it along the ground until it meets a wall or the hero.
 * OnFrame probes for ground, and the collision handlers act on that result: in the air a contact
 * bursts the boulder, on the ground it keeps it rolling. The trail reads the same result to show
 * its dust only while the boulder rolls.
 */
#include "game/enemies/projectiles/KVEnemyPhysicBoulder.h"

#include "engine/physics/Physics.h"
#include "engine/render/Line.h"
#include "engine/render/Particles.h"
#include "game/core/HeroContact.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 15;
constexpr float kGroundReach = 1;
constexpr float kWallReach = 0.2f;

} // namespace

REGISTER_COMPONENT(KVMonsterBoulderTrail);
REGISTER_COMPONENT(KVEnemyPhysicBoulder);

void KVMonsterBoulderTrail::Describe(Schema<KVMonsterBoulderTrail>& schema)
{
    FIELD(m_offsetY);
}

void KVMonsterBoulderTrail::OnCreate()
{
    m_particle = Get<Particles>();
    m_trailRenderer = Object().GetInChildren<Trail>();
}

void KVMonsterBoulderTrail::OnFrame()
{
    if (!m_boulder)
        return;
    const bool rolling = m_boulder->isGrounded();
    if (m_trailRenderer)
        m_trailRenderer->SetEnabled(rolling);
    if (!rolling) {
        m_particle->Stop();
        return;
    }
    if (!m_particle->IsPlaying())
        m_particle->Play();
    // The trail takes only a position from the boulder, so the boulder's spin does not turn it. A
    // boulder with a trail must have a bottomPos.
    Object().SetPosition(m_boulder->bottomPos()->Position() + kUp * m_offsetY);
}

void KVEnemyPhysicBoulder::Describe(Schema<KVEnemyPhysicBoulder>& schema)
{
    FIELD(m_fxExplosion);
    FIELD(m_autoDestroy);
    FIELD(m_timeDestroy);
    FIELD(m_fromMonster);
    FIELD(m_noNeedInit);
    FIELD(m_canRotate);
    FIELD(m_rotateSpeed);
    FIELD(m_bulletUI);
    FIELD(m_bottomPos);
    REQUIRED(m_collider);
    FIELD(m_trailFX);
    FIELD(m_wallLayer);
    FIELD(m_groundLayer);
    FIELD(m_audioExplode);
    FIELD(m_audioHitGround);
}

void KVEnemyPhysicBoulder::Init(Vec2 direction, float speed)
{
    m_direction = direction.Normalized();
    m_speed = speed;
    if (m_trailFX)
        m_trailFX->Init(this);
    m_start = true;
    if (m_autoDestroy)
        Object().Destroy(m_timeDestroy);
}

void KVEnemyPhysicBoulder::OnFrame()
{
    if (!m_start)
        return;
    // Turn relies on the ground test of the frame before, as the new one follows it.
    if (m_canRotate && m_isGrounded)
        Turn();
    m_isGrounded = CheckGrounded();
    // The exchange runs only when grounded, so the sound marks the first landing and stays silent
    // after later hops.
    if (m_isGrounded && !std::exchange(m_landed, true) && m_audioHitGround)
        SoundManager::PlaySound3D(m_audioHitGround, kHearingDistance, false, Position());
}

void KVEnemyPhysicBoulder::Turn()
{
    if (m_rotateSpeed > 0 && m_bulletUI)
        m_bulletUI->Rotate(-Sign(m_direction.x) * m_rotateSpeed);
    else if (m_rigidbody)
        Object().SetRotation(m_rigidbody->Velocity().Angle() * (m_direction.x > 0 ? 1.0f : -1.0f));
}

bool KVEnemyPhysicBoulder::CheckGrounded() const
{
    const Rect body = m_collider->Bounds();
    // The rays start at the collider's middle: a boulder 2 high reaches 2 down, one unit past its
    // underside. That slack lets it count as grounded before it touches, so that landing does not
    // burst it. Either edge is enough, which keeps it rolling as one side passes a ledge.
    const float reach = body.Height() / 2 + kGroundReach;
    return Physics::Raycast({body.min.x, body.Center().y}, kDown, reach, m_groundLayer) ||
           Physics::Raycast({body.max.x, body.Center().y}, kDown, reach, m_groundLayer);
}

bool KVEnemyPhysicBoulder::CheckWall() const
{
    const Rect body = m_collider->Bounds();
    const Vec2 ahead = m_direction.x > 0 ? kRight : kLeft;
    return bool(Physics::Raycast(body.Center(), ahead, body.Width() / 2 + kWallReach, m_wallLayer));
}

void KVEnemyPhysicBoulder::OnCollisionEnter(const Collision& collision)
{
    const bool ally = m_fromMonster && collision.other->Object().HasTag("monster");
    // Without Init the ground is never probed, so a boulder marked m_noNeedInit bursts on its
    // first contact, allies aside.
    if ((m_start || m_noNeedInit) && !ally && !m_isGrounded)
        ExplosionEffect();
}

void KVEnemyPhysicBoulder::OnCollisionStay(const Collision& collision)
{
    if (m_isGrounded)
        m_rigidbody->SetVelocity(m_direction * m_speed);
    // A rolling boulder ignores OnCollisionEnter, so the wall and the hero have to be caught here.
    if (CheckWall() || IsHero(*collision.other))
        ExplosionEffect();
}

void KVEnemyPhysicBoulder::ExplosionEffect()
{
    m_start = false;
    // Several contacts may ask for the burst; only the first gets past this.
    if (std::exchange(m_burst, true))
        return;
    if (m_fxExplosion)
        Instantiate(m_fxExplosion, Position(), Parent());
    if (m_audioExplode)
        SoundManager::PlaySound3D(m_audioExplode, kHearingDistance, false, Position());
    if (m_bulletUI)
        m_bulletUI->SetActive(false);
    Object().Destroy();
}

} // namespace kivra
