/*
 * Runs a patrol as one endless tween through waypoints. Begin waits out the delay, turns the
 * points into world space and starts the tween, whose waypoint events then drive the waiting and
 * the facing. An event gives only an index, so the way ahead follows from the path's type and,
 * when it goes back and forth, from a remembered direction.
 */
#include "game/enemies/behaviours/MonsterMovePathBehavior.h"

namespace kivra {

REGISTER_COMPONENT(MonsterMovePathBehavior);

void MonsterMovePathBehavior::Describe(Schema<MonsterMovePathBehavior>& schema)
{
    FIELD(m_speed);
    FIELD(m_initialDelay);
    FIELD(m_type);
    FIELD(m_waypoints);
    FIELD(m_waitTimes);
    MESSAGE(Pause);
    MESSAGE(Resume);
    MESSAGE(Kill);
}

void MonsterMovePathBehavior::Begin(Ref<Sprite> healthProgress, Callback pauseCallback, Callback playCallback)
{
    if (m_speed <= 0 || m_waypoints.size() < 2)
        return;
    m_healthProgress = healthProgress;
    Run(IBegin(pauseCallback, playCallback));
}

Routine MonsterMovePathBehavior::IBegin(Callback pauseCallback, Callback playCallback)
{
    if (m_initialDelay > 0)
        co_await Seconds(m_initialDelay);
    m_facing = Facing(Object());
    // Converted after the delay, so the path is laid from where the object stands by then.
    m_worldPoints.clear();
    for (const Vec2 waypoint : m_waypoints)
        m_worldPoints.push_back(Object().ToWorld(waypoint));
    const bool loops = m_type == MonsterPathType::Loop;
    if (loops)
        m_worldPoints.push_back(Position());

    float distance = 0;
    for (size_t i = 1; i < m_worldPoints.size(); ++i)
        distance += Distance(m_worldPoints[i - 1], m_worldPoints[i]);
    m_tweener.Kill();
    // A path of 12 units at a speed of 3 takes 4 seconds, and linear easing keeps the pace even.
    m_tweener = Tween::Path(Object(), m_worldPoints, distance / m_speed)
                    .Ease(Ease::Linear)
                    .Loops(Tween::kForever, loops ? LoopType::Restart : LoopType::Yoyo)
                    .OnWaypoint([this](int index) { WayPointChanged(index); })
                    .OnPause(pauseCallback)
                    .OnPlay(playCallback);
}

void MonsterMovePathBehavior::WayPointChanged(int index)
{
    if (index < std::ssize(m_waitTimes) && m_waitTimes[index] > 0) {
        Pause();
        After(m_waitTimes[index], [this] { Resume(); });
    }
    // A purely vertical stretch has no side to face, so the facing stays.
    if (const float ahead = m_worldPoints[GetNextIndex(index)].x - m_worldPoints[index].x; ahead != 0)
        UpdateDirection(ahead > 0 ? 1 : -1);
}

int MonsterMovePathBehavior::GetNextIndex(int index)
{
    const bool isLast = index + 1 == std::ssize(m_worldPoints);
    if (m_type == MonsterPathType::Loop)
        return isLast ? 0 : index + 1;
    // Three points are followed as 0, 1, 2, 1, 0: the last one sets the flag, index 0 clears it,
    // and a point between keeps it.
    m_pathReversed = index > 0 && (isLast || m_pathReversed);
    return m_pathReversed ? index - 1 : index + 1;
}

} // namespace kivra
