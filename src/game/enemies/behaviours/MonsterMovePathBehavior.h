#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/Facing.h"

namespace kivra {

enum class MonsterPathType { PingPong, Loop };

/// Patrols its object along waypoints, facing the way it goes and waiting where it is told to.
class MonsterMovePathBehavior final : public Component {
public:
    static void Describe(Schema<MonsterMovePathBehavior>& schema);

    /// Does nothing without a speed and two waypoints. The callbacks also come with every wait.
    void Begin(Ref<Sprite> healthProgress, Callback pauseCallback, Callback playCallback);
    /// These three do nothing until the patrol is under way.
    void Pause() { m_tweener.Pause(); }
    void Resume() { m_tweener.Play(); }
    void Kill() { m_tweener.Kill(); }
    void UpdateDirection(int dir) { m_facing.Turn(Object(), dir, m_healthProgress); }

private:
    Routine IBegin(Callback pauseCallback, Callback playCallback);
    void WayPointChanged(int index);
    int GetNextIndex(int index);

    float m_speed = 0;
    float m_initialDelay = 0;
    MonsterPathType m_type = MonsterPathType::PingPong;
    /// In the object's own space, as it stands when the patrol begins.
    std::vector<Vec2> m_waypoints{Vec2()};
    /// Seconds at each point; a loop has one more point, its start. Missing ones are 0.
    std::vector<float> m_waitTimes{0};

    std::vector<Vec3> m_worldPoints;
    Ref<Sprite> m_healthProgress;
    Facing m_facing;
    Tween m_tweener;
    bool m_pathReversed = false;
};

} // namespace kivra
