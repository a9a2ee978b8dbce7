/*
 * Moves a monster between points on a circle around a target marker, either in flight or by a
 * teleport of fixed duration. StartFollow ties the marker to the player, and OnFrame keeps it
 * there with a vertical offset. MoveToTarget works only while following and picks a point that the
 * monster itself can see; the teleports differ in which points they offer and share TeleportToAny.
 * The marker lives beside the monster, so it has to be removed separately at death.
 */
#include "game/enemies/behaviours/MonsterTeleportFeintBehavior.h"

#include "engine/physics/Physics.h"

namespace kivra {
namespace {

constexpr float kShortestMove = 2;

void CallIfGiven(const Callback& callback)
{
    if (callback)
        callback();
}

} // namespace

REGISTER_COMPONENT(MonsterTeleportFeintBehavior);

void MonsterTeleportFeintBehavior::Describe(Schema<MonsterTeleportFeintBehavior>& schema)
{
    REQUIRED(m_target);
    FIELD(m_origin);
    FIELD(m_moveSpeed);
    FIELD(m_teleportTime);
    FIELD(m_teleportRangeFromTarget);
    FIELD(m_teleportPointCount);
    FIELD(m_rotationOffset);
    FIELD(m_verticalOffset);
    FIELD(m_followRotation);
    FIELD(m_groundCheckRadius);
    FIELD(m_filter);
    FIELD(m_playerTransform);
    MESSAGE(StartFollow);
    MESSAGE(StopMove);
    MESSAGE(StopBehavior);
    MESSAGE(OnDead);
    MESSAGE(PauseBehavior);
    MESSAGE(ResumeBehavior);
}

void MonsterTeleportFeintBehavior::OnCreate()
{
    // These are offsets from the target, not positions, so they stay valid while it moves.
    m_teleportPoints = GetTeleportPoints();
    m_startPos = Position();
    m_target->SetLocalPosition(Vec3());
    // Under the monster's parent, the target no longer moves along with the monster.
    m_target->SetParent(Parent());
}

std::vector<Vec3> MonsterTeleportFeintBehavior::GetTeleportPoints() const
{
    const bool mirrored = m_followRotation && m_playerTransform && m_playerTransform->LocalScale().x <= 0;
    std::vector<Vec3> points;
    for (int i = 0; i < m_teleportPointCount; ++i) {
        // Four points at a range of 3, with no offset, lie at (0, 3), (3, 0), (0, -3) and (-3, 0),
        // clockwise from the top; mirrored, they run the other way round.
        const float angle = 360 / float(m_teleportPointCount) * float(i) + m_rotationOffset;
        points.emplace_back(kUp.Rotated(mirrored ? angle : -angle) * m_teleportRangeFromTarget);
    }
    return points;
}

std::vector<Vec3> MonsterTeleportFeintBehavior::PointsSeenFrom(Vec2 eye) const
{
    std::vector<Vec3> points;
    for (const Vec3 offset : m_teleportPoints) {
        const Vec3 point = m_target->Position() + offset;
        // A point needs both free space around it and an open line from the eye.
        if (Physics::OverlapCircle(point, m_groundCheckRadius, m_filter).empty() &&
            !Physics::Linecast(eye, point, m_filter))
            points.push_back(point);
    }
    return points;
}

std::vector<Vec3> MonsterTeleportFeintBehavior::PointsInSight() const
{
    // Looks from one unit above the player's position; without a player there are no points.
    return m_playerTransform ? PointsSeenFrom(m_playerTransform->Position() + kUp) : std::vector<Vec3>();
}

void MonsterTeleportFeintBehavior::StartFollow()
{
    m_isFollow = true;
    // Set at once, so that points chosen before the next frame already lie around the player.
    m_target->SetPosition(m_playerTransform->Position());
}

void MonsterTeleportFeintBehavior::OnFrame()
{
    if (m_isFollow && m_playerTransform)
        m_target->SetPosition(m_playerTransform->Position() + kUp * m_verticalOffset);
}

void MonsterTeleportFeintBehavior::MoveToTarget(Callback startCallback)
{
    if (!m_isFollow || std::exchange(m_isMoving, true))
        return;
    // Seen from the monster, so nothing that the filter matches crosses the straight line of its
    // flight.
    const std::vector<Vec3> points = PointsSeenFrom(Position());
    if (points.empty()) {
        Log::Info("no available points to move");
        return;
    }
    const Vec3 destination = Random::Pick(points);
    if (Distance(destination, Position()) <= kShortestMove)
        return;
    // SpeedBased makes m_moveSpeed a speed instead of a duration, so a farther point takes longer.
    m_moveTween = Tween::Move(Object(), destination, m_moveSpeed).SpeedBased().Ease(Ease::Linear);
    m_moveTween.OnStart(startCallback).OnComplete([this] { m_isMoving = false; });
}

void MonsterTeleportFeintBehavior::StopMove()
{
    // A killed tween does not run its completion, which would otherwise clear the flag.
    m_isMoving = false;
    m_moveTween.Kill();
}

void MonsterTeleportFeintBehavior::TeleportToLineOfSight(Callback startCallback, Callback endCallback)
{
    CallIfGiven(startCallback);
    TeleportToAny(PointsInSight(), endCallback);
}

void MonsterTeleportFeintBehavior::Teleport(Callback startCallback, Callback endCallback)
{
    CallIfGiven(startCallback);
    // Computed anew, so the side that the player faces now counts, while m_teleportPoints keeps
    // that of creation. Obstacles are not considered here.
    std::vector<Vec3> points = GetTeleportPoints();
    for (Vec3& point : points)
        point += m_target->Position();
    TeleportToAny(points, endCallback);
}

void MonsterTeleportFeintBehavior::TeleportBackToOrigin(Callback startCallback, Callback endCallback)
{
    CallIfGiven(startCallback);
    TeleportToAny({m_startPos + m_origin}, endCallback);
}

void MonsterTeleportFeintBehavior::TeleportToAny(const std::vector<Vec3>& points, Callback endCallback)
{
    // The way takes m_teleportTime however long it is. With no point to pick from, the monster
    // returns to where it was created.
    Tween::Move(Object(), points.empty() ? m_startPos : Random::Pick(points), m_teleportTime).OnComplete(endCallback);
}

void MonsterTeleportFeintBehavior::StopBehavior()
{
    m_isFollow = false;
    if (m_target)
        m_target->SetLocalPosition(Vec3());
    m_moveTween.Kill();
}

void MonsterTeleportFeintBehavior::OnDead()
{
    m_isFollow = false;
    m_moveTween.Kill();
    if (m_target)
        m_target->Destroy();
}

} // namespace kivra
