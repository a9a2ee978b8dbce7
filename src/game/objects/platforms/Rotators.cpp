/*
 * Turns scene objects and flies them along arcs. ObjectRotate builds a tween on its first Play and
 * from then on pauses, resumes or reverses it, so its progress lives in that tween.
 * ObjectCircularMove waits inactive at its start until ObjectCircularMoveTrigger switches it on,
 * then swings around a centre beside the straight path; the trigger may replace its settings
 * beforehand. ObjectGear adds to an angle of its own in each fixed step.
 */
#include "game/objects/platforms/Rotators.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"

namespace kivra {
namespace {

constexpr float kFullTurn = 360;
constexpr float kLandingDistance = 0.05f;

/// Turns the direction evenly, the short way, while the length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t)
{
    const Vec3 start = from.Normalized();
    const Vec3 end = to.Normalized();
    if (start == Vec3{} || end == Vec3{})
        return Mix(from, to, t);
    const float cosine = Clamp(Dot(start, end) + start.z * end.z, -1, 1);
    Vec3 across = (end - start * cosine).Normalized();
    // Parallel or opposite directions leave no sideways part, so a quarter turn from the start is
    // used: (1, 0) to (-1, 0) passes through (0, 1).
    if (across == Vec3{})
        across = Vec2{-start.y, start.x}.Normalized();
    const float angle = std::acos(cosine) * t;
    return (start * std::cos(angle) + across * std::sin(angle)) * Mix(from.Length(), to.Length(), t);
}

} // namespace

REGISTER_COMPONENT(ObjectRotate);
REGISTER_COMPONENT(ObjectCircularMove);
REGISTER_COMPONENT(ObjectCircularMoveTrigger);
REGISTER_COMPONENT(ObjectGear);

void ObjectRotate::Describe(Schema<ObjectRotate>& schema)
{
    FIELD(m_key);
    FIELD(m_timeRotate);
    FIELD(m_useLimits);
    FIELD(m_minAngle);
    FIELD(m_maxAngle);
    FIELD(m_localLimits);
    FIELD(m_clockwise);
    FIELD(m_loop);
    FIELD(m_loopType);
    FIELD(m_canInvert);
}

void ObjectRotate::UpdateLocalPosition(Vec2 localMin, Vec2 localMax)
{
    m_minAngle = Object().ToWorld(localMin);
    m_maxAngle = Object().ToWorld(localMax);
}

void ObjectRotate::OnCreate()
{
    Listen(GameController::triggerEvent, &ObjectRotate::OnTrigger);
    m_rig = Get<Body>();
    if (m_localLimits)
        UpdateLocalPosition(m_localLimits->front(), m_localLimits->back());
    // Worked out once, from where the object stands now, so limits changed after this no longer
    // alter the sweep.
    m_minAngleValue = (m_minAngle - Position().XY()).Angle();
    m_maxAngleValue = (m_maxAngle - Position().XY()).Angle();
    if (m_useLimits)
        Object().SetRotation(m_minAngleValue);
}

void ObjectRotate::OnStart()
{
    if (!m_key.empty())
        return;
    m_state = true;
    Play();
}

void ObjectRotate::Play()
{
    if (m_tweener) {
        m_tweener->TimeScale(1);
        return;
    }
    m_tweener = (m_useLimits ? Sweep() : FullTurn()).Ease(Ease::Linear);
    if (m_loop)
        m_tweener->Loops(Tween::kForever, m_loopType);
}

void ObjectRotate::Stop()
{
    if (m_tweener)
        m_tweener->TimeScale(0);
}

Tween ObjectRotate::Sweep()
{
    // Both ends are brought into one turn, then the second is shifted to suit the direction: 350
    // to 10 anticlockwise becomes 350 to 370, and 10 to 350 clockwise becomes 10 to -10.
    const float from = Repeat(m_minAngleValue, kFullTurn);
    float to = Repeat(m_maxAngleValue, kFullTurn);
    if (m_clockwise && from < to)
        to -= kFullTurn;
    else if (!m_clockwise && from > to)
        to += kFullTurn;
    return Turn(from, to);
}

Tween ObjectRotate::FullTurn()
{
    const float to = m_clockwise ? -kFullTurn : kFullTurn;
    // With a body the turn begins at angle 0, whatever rotation the object was placed with.
    return m_rig ? Turn(0, to) : Tween::Spin(Object(), to, m_timeRotate);
}

Tween ObjectRotate::Turn(float from, float to)
{
    return Tween::Value(*this, from, to, m_timeRotate, [this](float angle) {
        if (m_rig)
            m_rig->MoveRotation(angle);
        else
            Object().SetRotation(angle);
    });
}

void ObjectRotate::OnTrigger(const std::string& key, bool, const Ref<SceneObject>&)
{
    if (key != m_key)
        return;
    m_state = !m_state;
    if (m_canInvert && m_tweener)
        Invert();
    else if (m_state)
        Play();
    else
        Stop();
}

void ObjectRotate::Invert()
{
    // A finished sweep is built anew from the other end. The direction flips along with the
    // limits: after 0 to 90 anticlockwise it goes 90 to 0 clockwise, where the old direction would
    // take 270 degrees to get back.
    if (m_useLimits && !m_tweener->Alive()) {
        m_tweener.reset();
        m_clockwise = !m_clockwise;
        std::swap(m_minAngleValue, m_maxAngleValue);
        Play();
    } else if (m_tweener->Backward()) {
        m_tweener->PlayForward();
    } else {
        m_tweener->PlayBackward();
    }
}

void ObjectCircularMove::Describe(Schema<ObjectCircularMove>& schema)
{
    FIELD(m_speed);
    FIELD(m_clockwise);
    FIELD(m_centerOffset);
    FIELD(localStartPos);
}

void ObjectCircularMove::OnCreate()
{
    startPosition = Object().ToWorld(localStartPos);
    // The placed position is the landing point, so it has to be saved before the object jumps to
    // its start.
    m_endPosition = Position();
    Object().SetPosition(startPosition);
    Object().SetActive(false);
}

void ObjectCircularMove::UpdateParams(Vec3 start, float speed, float offset, bool clockwise)
{
    startPosition = start;
    m_speed = speed;
    m_centerOffset = offset;
    m_clockwise = clockwise;
    Object().SetPosition(start);
}

void ObjectCircularMove::OnFrame()
{
    if (!m_actived)
        return;
    m_slerpTime += Clock::Delta();
    const float shift = m_clockwise ? m_centerOffset : -m_centerOffset;
    // The sign picks the side of the path: from (0, 0) to (4, 0) with offset 3, clockwise puts the
    // centre at (-1, -3), otherwise at (5, 3). The two ends lie at unequal distances from it,
    // which Slerp blends on the way.
    const Vec3 center = (startPosition + m_endPosition) / 2 - Vec2{shift, shift};
    Object().SetPosition(center +
                         Slerp(startPosition - center, m_endPosition - center, Clamp01(m_slerpTime * m_speed)));
    if ((Position() - m_endPosition).Length() < kLandingDistance)
        m_actived = false;
}

void ObjectCircularMoveTrigger::Describe(Schema<ObjectCircularMoveTrigger>& schema)
{
    FIELD(m_childs);
    FIELD(m_childUseMyParams);
    FIELD(m_clockwise);
    FIELD(m_speed);
    FIELD(m_centerOffset);
    FIELD(startPos);
}

void ObjectCircularMoveTrigger::OnStart()
{
    for (const Ref<ObjectCircularMove>& child : m_childs) {
        if (child && m_childUseMyParams)
            child->UpdateParams(startPos, m_speed, m_centerOffset, m_clockwise);
    }
}

void ObjectCircularMoveTrigger::OnTriggerEnter(Collider& other)
{
    // The hero is tested first, so other colliders do not use up the single release.
    if (!IsHero(other) || std::exchange(m_actived, true))
        return;
    for (const Ref<ObjectCircularMove>& child : m_childs) {
        if (!child)
            continue;
        child->Object().SetActive(true);
        child->StartMove();
    }
}

void ObjectGear::Describe(Schema<ObjectGear>& schema)
{
    FIELD(m_time);
    FIELD(m_clockwise);
    // OnFixedStep divides by this, and the default of 0 does not pass.
    schema.Check([](const ObjectGear& gear) { return gear.m_time > 0 ? "" : "m_time must be above 0"; });
}

void ObjectGear::OnCreate()
{
    m_rigid = Get<Body>();
    m_rigid->type = BodyType::Kinematic;
    m_angle = Object().Rotation();
}

void ObjectGear::OnFixedStep()
{
    // With m_time at 4, a step of 0.02 seconds adds 1.8 degrees.
    m_angle += Clock::Delta() * (m_clockwise ? -kFullTurn : kFullTurn) / m_time;
    m_rigid->MoveRotation(m_angle);
}

} // namespace kivra
