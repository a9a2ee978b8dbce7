#pragma once

#include "engine/tween/Tween.h"
#include "game/objects/platforms/MovingPlatform.h"

namespace kivra {

/// A platform whose whole path is one tween, to be played forward, backward or slowly. A `PingPong` one sets out from
/// its last node.
class KVMovingPlatform final : public Component {
public:
    /// Units per second for each unit of `speed`.
    static constexpr float M_MOVE_RATIO = 0.1f;

    static void Describe(Schema<KVMovingPlatform>& schema);

    /// Builds nothing for a path without length or speed; the commands then do nothing.
    void Init(bool addLoopNode);
    void MoveForward() { m_sequence.PlayForward(); }
    void MoveBackward() { m_sequence.PlayBackward(); }
    void StopMove() { m_sequence.Pause(); }
    void ResumeMove() { m_sequence.Play(); }
    /// Starts the path anew from where the platform is.
    void RestartMove();
    void UpdateVelocity(float speedRatio) { m_sequence.TimeScale(speedRatio); }

    bool Started() const { return m_sequence.Playing(); }
    const std::vector<Vec2>& worldNodes() const { return m_worldNode; }

    bool autoPlay = false;
    float speed = 1;
    MovingPlatformType platformType = MovingPlatformType::PingPong;
    std::vector<Vec2> localNodes{Vec2{}};
    /// Seconds at each node; a missing one is 0.
    std::vector<float> waitTimes{0};

private:
    void OnCreate() override;
    void OnStart() override { Init(true); }

    bool CanMove() const;
    float WaitAt(size_t node) const { return node < waitTimes.size() ? waitTimes[node] : 0; }

    std::vector<Vec2> m_worldNode;
    Tween m_sequence;
};

} // namespace kivra
