/*
 * Runs platforms that give way under their riders and later return. Fixed steps look up the bodies
 * resting on top: one kind starts a timed collapse at the first rider, the other breaks when the
 * last one has gone. Both then switch the collider off, and routines and clip endings carry them
 * through absence and return, so the platform is solid again once the return clip has ended.
 */
#include "game/objects/platforms/BrittlePlatforms.h"

#include "game/objects/platforms/PlatformCatchers.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 5;
/// The cosine of the steepest contact that still counts as standing on top.
constexpr float kOnTop = 0.98f;

} // namespace

REGISTER_COMPONENT(ObjectPlatformCollapsible);
REGISTER_COMPONENT(KVObjectCloud);
REGISTER_COMPONENT(ObjectPlatformJumpDeactive);

void BrittlePlatform::Describe(Schema<BrittlePlatform>& schema)
{
    FIELD(m_contactFilter);
    FIELD(m_audioIn);
    FIELD(m_audioOut);
    FIELD(m_invisible);
}

void BrittlePlatform::OnStart()
{
    m_collider = Get<BoxCollider>();
    // Alpha 0 hides the picture alone; the collider and the cycle work on.
    if (m_invisible)
        m_animation->color = kWhite.WithAlpha(0);
}

void BrittlePlatform::Catch(const Body& own)
{
    // A cosine of 0.98 is about 11.5 degrees, so a contact on the side does not make a body a
    // rider.
    m_objects = BodiesRestingOn(own, m_contactFilter, kOnTop);
}

void BrittlePlatform::Vanish()
{
    SoundManager::PlaySound3D(m_audioOut, kHearingDistance, false, Position());
    m_collider->SetEnabled(false);
}

void BrittlePlatform::AnnounceReturn()
{
    SoundManager::PlaySound3D(m_audioIn, kHearingDistance, false, Position());
}

void CollapsingPlatform::Describe(Schema<CollapsingPlatform>& schema)
{
    schema.Base<BrittlePlatform>();
    FIELD(m_timeShow);
    FIELD(m_timeHide);
    schema.Shown("m_state", &CollapsingPlatform::m_state);
}

void CollapsingPlatform::OnStart()
{
    // Must come before the base call, which colours m_animation when the platform is invisible.
    m_animation = Object().GetInChildren<Skeleton>();
    BrittlePlatform::OnStart();
    Listen(m_animation->completed, &CollapsingPlatform::OnAnimComplete);
    m_animation->Loop("idle");
}

void CollapsingPlatform::OnFixedStep()
{
    if (!m_rigidbody)
        return;
    Catch(*m_rigidbody);
    m_loop = !m_objects.empty();
    if (m_loop)
        TriggerStay();
}

void CollapsingPlatform::TriggerStay()
{
    // Reached at every step with riders, but Fade leaves Idle before its first wait, so one
    // landing starts one collapse. Jumping off does not stop it.
    if (m_state == State::Idle)
        Run(Fade());
}

Routine CollapsingPlatform::Fade()
{
    m_animation->Loop("hit");
    m_state = State::Awake;
    co_await Seconds(m_timeShow);
    Vanish();
    m_state = State::Hide;
    m_animation->Play("off");
}

Routine CollapsingPlatform::Show()
{
    co_await Seconds(m_timeHide);
    AnnounceReturn();
    m_state = State::Show;
    m_animation->Play("on");
}

void CollapsingPlatform::OnAnimComplete(const TrackEntry& entry)
{
    // State and clip must both match, so endings of "idle" or "hit" change nothing. With the
    // default times the platform holds for 5 seconds, plays "off", waits 2 more and plays "on".
    if (m_state == State::Hide && entry.Is("off")) {
        Run(Show());
    } else if (m_state == State::Show && entry.Is("on")) {
        m_collider->SetEnabled(true);
        if (m_loop) {
            Run(Fade());
        } else {
            m_animation->Loop("idle");
            m_state = State::Idle;
        }
    }
}

void ObjectPlatformJumpDeactive::Describe(Schema<ObjectPlatformJumpDeactive>& schema)
{
    schema.Base<BrittlePlatform>();
    FIELD(m_duration);
    REQUIRED(m_animation);
    REQUIRED(m_animIdle);
    FIELD(m_animCollision);
    REQUIRED(m_animBroken);
    REQUIRED(m_animDisappear);
    REQUIRED(m_animRevive);
}

void ObjectPlatformJumpDeactive::OnStart()
{
    BrittlePlatform::OnStart();
    m_animation->Loop(m_animIdle);
}

void ObjectPlatformJumpDeactive::OnFixedStep()
{
    if (!m_rigidbody || !m_collider->Enabled())
        return;
    // Read before Catch replaces the list: going from two riders to one does nothing, from one to
    // none breaks the platform.
    const bool hadRiders = !m_objects.empty();
    Catch(*m_rigidbody);
    if (hadRiders && m_objects.empty())
        Fade();
}

void ObjectPlatformJumpDeactive::Fade()
{
    Vanish();
    m_animation->Play(m_animBroken).OnComplete(Guard([this] {
        // The wait of m_duration starts when the breaking clip ends, and the disappearing clip
        // loops meanwhile.
        Run(Show());
        m_animation->Loop(m_animDisappear);
    }));
}

Routine ObjectPlatformJumpDeactive::Show()
{
    co_await Seconds(m_duration);
    AnnounceReturn();
    m_animation->Play(m_animRevive).OnComplete(Guard([this] {
        m_collider->SetEnabled(true);
        m_animation->Loop(m_animIdle);
    }));
}

} // namespace kivra
