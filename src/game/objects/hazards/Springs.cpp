/*
 * Launches bodies from spring pads and throws the hero from a pad that comes and goes. Both spring
 * classes hand their contacts to Launch, which sends the bounce and raises the class's own event,
 * so that the pads of that class rest together. The launching pad keeps the body in m_blocker
 * until the body leaves, is lost or the pad is disabled, and then raises the event again to wake
 * them.
 */
#include "game/objects/hazards/Springs.h"

#include "game/core/HeroContact.h"

namespace kivra {
namespace {

constexpr float kCooldown = 0.5f;
constexpr float kHearingDistance = 5;
constexpr float kHighestFootOffset = 0.5f;
/// Resting contacts lie a little inside the shapes.
constexpr float kContactSlack = 0.03f;
constexpr float kRestingSpeed = 0.01f;
constexpr float kPushToVelocity = 4;

bool IsFoot(const Ref<Collider>& collider)
{
    return collider && collider->Offset().y <= kHighestFootOffset;
}

} // namespace

REGISTER_COMPONENT(KVObjectSprings);
REGISTER_COMPONENT(ObjectSpringsEffect);
REGISTER_COMPONENT(ObjectHiddenJump);

void SpringPad::Describe(Schema<SpringPad>& schema)
{
    FIELD(m_force);
    REQUIRED(m_animator);
    FIELD(m_audio);
}

void SpringPad::OnCreate()
{
    Listen(TriggerEvent(), [this](bool resting) {
        m_collid = resting;
        m_blocker.reset();
    });
}

void SpringPad::OnFrame()
{
    // The optional tells whether this pad holds the class at rest, the Ref whether the body still
    // exists. Without this check a body that vanishes on the pad could leave the class resting for
    // good.
    if (m_blocker && !(*m_blocker && (*m_blocker)->Live() && (*m_blocker)->IsSimulated()))
        FreePads();
}

void SpringPad::OnDisable()
{
    if (m_blocker)
        FreePads();
}

bool SpringPad::Launch(const Collider& other)
{
    const auto body = other.Get<Body>();
    if (m_collid || !body || body->IsStatic())
        return false;
    // The wait is kept per body: launched at 10.0, it is refused at 10.4 and taken again from
    // 10.5.
    if (const auto last = m_timer.find(body); last != m_timer.end() && Clock::Time() - last->second < kCooldown)
        return false;
    TriggerEvent().Raise(true);
    // Set after the event, whose handler clears m_blocker in this pad too.
    m_blocker = body;
    m_timer[body] = Clock::Time();
    SoundManager::PlaySound3D(m_audio, kHearingDistance, false, Position());
    body->Object().Send("OnBounce", Up() * m_force);
    return true;
}

void SpringPad::Release(const Collider& other)
{
    if (const auto body = other.Get<Body>(); body && !body->IsStatic() && m_timer.contains(body))
        FreePads();
}

void SpringPad::FreePads()
{
    TriggerEvent().Raise(false);
}

void KVObjectSprings::OnTriggerEnter(Collider& other)
{
    if (Launch(other))
        m_animator->Play("touch");
}

void ObjectSpringsEffect::Describe(Schema<ObjectSpringsEffect>& schema)
{
    schema.Base<SpringPad>();
    REQUIRED(m_boxCollider);
    FIELD(m_size);
}

void ObjectSpringsEffect::OnCreate()
{
    SpringPad::OnCreate();
    UpdateSize();
}

void ObjectSpringsEffect::OnCollisionEnter(const Collision& collision)
{
    const bool onTop = collision.point.y >= m_boxCollider->Bounds().max.y - kContactSlack;
    // Launch comes last because it acts: a touch on the side must not put the pads to rest.
    if (IsFoot(collision.other) && onTop && Launch(*collision.other))
        m_animator->Play("activated").ThenLoop("idle");
}

void ObjectSpringsEffect::OnCollisionExit(const Collision& collision)
{
    if (IsFoot(collision.other))
        Release(*collision.other);
}

void ObjectHiddenJump::Describe(Schema<ObjectHiddenJump>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(timerDuration);
    FIELD(forcePush);
}

void ObjectHiddenJump::OnCreate()
{
    KVObjectInteractive::OnCreate();
    m_collider = Get<Collider>();
}

void ObjectHiddenJump::OnFrame()
{
    timer += Clock::Delta();
    if (timer <= timerDuration)
        return;
    timer = 0;
    isActive = !isActive;
    skeleton->Play(isActive ? "active1" : "deactive2");
    m_collider->SetEnabled(isActive);
}

void ObjectHiddenJump::OnCollisionEnter(const Collision& collision)
{
    const auto body = collision.other->Get<Body>();
    // A hero still rising is left alone. The default forcePush of 10 gives a speed of 40.
    if (IsHero(*collision.other) && body && body->Velocity().y <= kRestingSpeed)
        body->SetVerticalSpeed(forcePush * kPushToVelocity);
}

} // namespace kivra
