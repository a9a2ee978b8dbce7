#pragma once

#include "engine/physics/Body.h"

namespace kivra {

enum class MovingPlatformType { PingPong, Elevator, Loop };

/// A path's points in the world, as the object is placed now.
std::vector<Vec3> ToWorldNodes(const SceneObject& object, const std::vector<Vec3>& localNodes);

/// A body that steps along a list of nodes, at a tenth of `speed`. The path stays where the platform was created.
class WaypointPlatform : public Component {
public:
    static void Describe(Schema<WaypointPlatform>& schema);

    void Init();
    void StartMoving() { m_started = true; }
    void StopMoving() { m_started = false; }
    void ResetPlatform();
    /// These two first return to the node that was left last, and go on from there in the new direction.
    void MoveForward() { Command(1); }
    void MoveBackward() { Command(-1); }
    void UpdateVelocity(float ratio) { m_slowSpeedRatio = ratio; }

    const std::vector<Vec3>& worldNode() const { return m_worldNode; }
    /// Ten times the last step.
    Vec2 velocity() const { return m_velocity; }

    float speed = 1;
    MovingPlatformType platformType = MovingPlatformType::PingPong;
    std::vector<Vec3> localNodes{Vec3{}};
    /// Seconds at each node; a missing one is 0.
    std::vector<float> waitTimes{0};

protected:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnFixedStep() override;

    virtual void Travel(float distance) = 0;

    int NodeCount() const { return static_cast<int>(m_worldNode.size()); }
    bool IsNode(int index) const { return index >= 0 && index < NodeCount(); }
    float WaitAt(int node) const { return node < std::ssize(waitTimes) ? waitTimes[node] : 0; }
    bool IsAt(Vec3 node) const;
    void StepTowards(Vec3 node, float distance);

    int m_current = 0;
    int m_next = 0;
    int m_dir = 1;
    float m_waitTime = -1;
    bool m_started = false;

private:
    void Command(int direction);

    std::vector<Vec3> m_worldNode;
    Ref<Body> m_rigibody;
    Vec2 m_velocity;
    float m_slowSpeedRatio = 1;
};

/// A platform that goes to and fro, round a loop, or from end to end on command.
class MovingPlatform final : public WaypointPlatform {
public:
    bool Started() const { return m_started; }

private:
    void Travel(float distance) override;
    void Arrive();
};

/// A platform that travels to the node whose key is sent, and on through the nodes without a key that follow it.
class MovingPlatformByKey final : public WaypointPlatform {
public:
    static void Describe(Schema<MovingPlatformByKey>& schema);

    /// -1 if no node has the key.
    int FindTargetNodeIndex(const std::string& key) const;

    std::vector<std::string> keys{""};

private:
    void OnCreate() override;
    void OnTrigger(const std::string& key, bool state, const Ref<SceneObject>& source);
    void Travel(float distance) override;
    std::string_view KeyAt(int node) const { return node < std::ssize(keys) ? keys[node] : std::string_view(); }
};

} // namespace kivra
