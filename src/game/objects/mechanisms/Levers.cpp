/*
 * Turns levers by push or by hit and sends their keys. The lever touched or hit last becomes the
 * master; it shares its handle's pose and state, and levers of the same kind with its sync key
 * copy them. A pushed lever reads its state from the handle's angle each frame, while a hit lever
 * flips its state first and then turns the handle to match.
 */
#include "game/objects/mechanisms/Levers.h"

#include "engine/physics/Hinge.h"
#include "game/core/HeroContact.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

namespace {

constexpr float kHearingDistance = 5;
/// Degrees from upright within which a pushed handle counts as leaning to a side.
constexpr float kLean = 45;
constexpr float kOffAngle = 320;
constexpr float kInvertedOffAngle = 42;
// Enough to cross upright and still end within kLean: from 320 to 40, or from 42 to -38.
constexpr float kHingeTravel = 80;

float SignedRotation(const SceneObject& object)
{
    // An angle of 320 becomes -40, so a turn to 45 passes through upright instead of going the
    // long way round.
    return DeltaAngle(0, object.LocalRotation());
}

} // namespace

REGISTER_COMPONENT(ObjectSwitch);
REGISTER_COMPONENT(ObjectSwitchChild);
REGISTER_COMPONENT(KVObjectSwitch);

void ObjectSwitch::Describe(Schema<ObjectSwitch>& schema)
{
    FIELD(m_keys);
    FIELD(m_syncKey);
    FIELD(m_invert);
    FIELD(m_switchJoin);
    FIELD(m_audio);
    MESSAGE(ResetState);
}

void ObjectSwitch::OnStart()
{
    m_on = false;
    ListenToOtherLevers(m_switchJoin);
}

void ObjectSwitch::OnTriggerEnter(Collider& other)
{
    if (!m_master && IsHero(other))
        BecomeMaster();
}

void ObjectSwitch::OnFrame()
{
    if (!m_switchJoin)
        return;
    const float angle = Repeat(m_switchJoin->LocalRotation(), 360);
    // A plain lever starts at 320, off, and turns on at 10; an inverted one starts at 42 and turns
    // on at 350. Between 45 and 315 nothing changes.
    if (m_on != m_invert && angle >= 360 - kLean)
        Announce(m_invert);
    else if (m_on == m_invert && angle <= kLean)
        Announce(!m_invert);
    if (m_master)
        SharePose(*m_switchJoin);
}

void ObjectSwitch::Announce(bool on)
{
    m_on = on;
    // The other levers only note the state; if they sent their keys too, one push could trigger
    // several times.
    if (!m_master)
        return;
    for (const std::string& key : m_keys) {
        SoundManager::PlaySound3D(m_audio, kHearingDistance, false, Position());
        GameController::DoTrigger(key, m_on, Object());
    }
}

void ObjectSwitch::InitDirection()
{
    if (!m_switchJoin)
        return;
    m_switchJoin->SetLocalAngles({0, 0, m_invert ? kInvertedOffAngle : kOffAngle});
    if (const Ref<Hinge> hinge = m_switchJoin->Get<Hinge>())
        hinge->SetLimits(0, m_invert ? kHingeTravel : -kHingeTravel);
}

void ObjectSwitch::ResetState()
{
    m_on = false;
    InitDirection();
}

void KVObjectSwitch::Describe(Schema<KVObjectSwitch>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(m_keys);
    FIELD(m_syncKey);
    FIELD(m_alwaysTrue);
    FIELD(m_invert);
    FIELD(m_switch);
    FIELD(m_switchTime);
    MESSAGE(ResetState);
}

void KVObjectSwitch::OnCreate()
{
    KVObjectInteractive::OnCreate();
    if (m_switch)
        m_startAngle = SignedRotation(*m_switch);
    ListenToOtherLevers(m_switch);
}

void KVObjectSwitch::OnHit(DamageDealerInfo& hit)
{
    KVObjectInteractive::OnHit(hit);
    m_on = !m_on;
    for (const std::string& key : m_keys)
        GameController::DoTrigger(key, m_alwaysTrue || m_on, Object());
    // Comes before the turn, as a lever that still counts as master ignores shared poses.
    BecomeMaster();
    if (m_switch)
        TurnHandle();
}

void KVObjectSwitch::TurnHandle()
{
    m_tweener.Kill();
    m_tweener =
        Tween::Value(*this, SignedRotation(*m_switch), m_on ? -kLean : kLean, m_switchTime, [this](float angle) {
            m_switch->SetLocalAngles({0, 0, angle});
            SharePose(*m_switch);
        });
}

void KVObjectSwitch::ResetState()
{
    m_on = false;
    // A turn still running would overwrite the start angle.
    m_tweener.Kill();
    if (m_switch)
        m_switch->SetLocalAngles({0, 0, m_startAngle});
}

} // namespace kivra
