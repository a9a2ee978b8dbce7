/*
 * Runs two clouds. One is a state machine that dissolves some time after a body lands on it and
 * forms again, driven in turn by fixed steps, timed routines and the endings of its clips. The
 * other wakes at the hero's first contact, and a single tween then raises its trigger box,
 * buoyancy surface, wind picture and cloud together.
 */
#include "game/objects/platforms/Clouds.h"

#include "engine/physics/Effectors.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/HeroContact.h"
#include "game/core/sound/SoundManager.h"
#include "game/objects/platforms/PlatformCatchers.h"

namespace kivra {
namespace {

constexpr float kRiderFlatness = 0.98f;
constexpr float kHearingDistance = 5;
/// Leaves the top of the column to the cloud.
constexpr float kWindShortfall = 0.5f;

} // namespace

REGISTER_COMPONENT(KVObjectCloud);
REGISTER_COMPONENT(ObjectCloudFan);

void KVObjectCloud::Describe(Schema<KVObjectCloud>& schema)
{
    FIELD(m_contactFilter);
    FIELD(m_timeShow);
    FIELD(m_timeHide);
    FIELD(m_audioIn);
    FIELD(m_audioOut);
    FIELD(m_invisible);
    schema.Shown("m_state", &KVObjectCloud::m_state);
}

void KVObjectCloud::OnStart()
{
    m_collider = Get<BoxCollider>();
    m_animation = Object().GetInChildren<Skeleton>();
    Listen(m_animation->completed, &KVObjectCloud::OnAnimComplete);
    m_animation->Loop("idle");
    if (m_invisible)
        m_animation->color = kWhite.WithAlpha(0);
}

void KVObjectCloud::OnFixedStep()
{
    if (!m_rigidbody)
        return;
    // Refreshed in all states, not just in Idle, because OnAnimComplete reads it when the cloud
    // has formed again.
    m_loop = !BodiesRestingOn(*m_rigidbody, m_contactFilter, kRiderFlatness).empty();
    if (m_loop && m_state == State::Idle)
        Run(Fade());
}

Routine KVObjectCloud::Fade()
{
    m_animation->Loop("hit");
    m_state = State::Awake;
    co_await Seconds(m_timeShow);
    SoundManager::PlaySound3D(m_audioOut, kHearingDistance, false, Position());
    m_collider->SetEnabled(false);
    // Set before "off" plays, since OnAnimComplete accepts the end of that clip in this state
    // alone.
    m_state = State::Hide;
    m_animation->Play("off");
}

Routine KVObjectCloud::Show()
{
    co_await Seconds(m_timeHide);
    SoundManager::PlaySound3D(m_audioIn, kHearingDistance, false, Position());
    m_state = State::Show;
    m_animation->Play("on");
}

void KVObjectCloud::OnAnimComplete(const TrackEntry& entry)
{
    if (m_state == State::Hide && entry.Is("off")) {
        Run(Show());
    } else if (m_state == State::Show && entry.Is("on")) {
        m_collider->SetEnabled(true);
        // A cloud with a rider at this moment goes straight into its next fade without passing
        // through Idle.
        if (m_loop) {
            Run(Fade());
        } else {
            m_animation->Loop("idle");
            m_state = State::Idle;
        }
    }
}

void ObjectCloudFan::Describe(Schema<ObjectCloudFan>& schema)
{
    FIELD(m_height);
    FIELD(m_timeMove);
    REQUIRED(boxColidder);
    REQUIRED(m_effector);
    REQUIRED(m_wind);
    REQUIRED(cloud);
    FIELD(m_uvAnimationRate);
}

void ObjectCloudFan::OnTriggerEnter(Collider& other)
{
    // The hero test comes first, so that other bodies do not set m_active. Nothing clears the
    // flag, so the column grows once.
    if (!IsHero(other) || std::exchange(m_active, true))
        return;
    cloud->Loop("wake_up");
    const float startHeight = boxColidder->Size().y;
    // Taking off the starting height keeps the cloud from jumping at the first tween value.
    // Growing from 1 to 5, it ends 4 units above its old place.
    const Vec3 cloudBase = cloud->Position() - kUp * startHeight;
    Tween::Value(*this, startHeight, m_height, m_timeMove, [this, cloudBase](float height) {
        m_effector->surfaceLevel = height;
        boxColidder->SetSize({boxColidder->Size().x, height});
        // Half the height as offset keeps the lower edge in place: at height 4 the box reaches
        // from 0 to 4.
        boxColidder->SetOffset({boxColidder->Offset().x, height / 2});
        cloud->Object().SetPosition(cloudBase + kUp * height);
        // Halved because the picture is drawn at twice its size: a height of 6 gives 2.5, drawn as
        // 5, one unit short of the top.
        m_wind->SetSize({m_wind->Size().x, height / 2 - kWindShortfall});
    }).Ease(Ease::Linear);
}

void ObjectCloudFan::OnFrame()
{
    if (!m_active)
        return;
    if (m_uvOffset.y >= 1)
        m_uvOffset.y = 0;
    m_uvOffset -= m_uvAnimationRate * Clock::Delta();
    m_wind->scroll = m_uvOffset;
}

} // namespace kivra
