#pragma once

#include "engine/physics/Contact.h"
#include "engine/tween/Tween.h"

namespace kivra {

/// Shadows the hero with an anchor, and moves its object to the points of a ring around that.
class MonsterTeleportFeintBehavior final : public Component {
public:
    static void Describe(Schema<MonsterTeleportFeintBehavior>& schema);

    /// Whether a point of the ring is clear of the ground and in the hero's sight.
    bool HasTeleportPoint() const { return !PointsInSight().empty(); }
    /// Offsets from the anchor, clockwise from the top.
    std::vector<Vec3> GetTeleportPoints() const;

    void StartFollow();
    /// Flies to a point that it can reach. Even a move that is refused blocks the next until StopMove or
    /// ResumeBehavior.
    void MoveToTarget(Callback startCallback);
    void StopMove();
    /// These two go back to where it was created when there is no point.
    void TeleportToLineOfSight(Callback startCallback, Callback endCallback);
    void Teleport(Callback startCallback, Callback endCallback);
    void TeleportBackToOrigin(Callback startCallback, Callback endCallback);

    void StopBehavior();
    void OnDead();
    void PauseBehavior() { m_moveTween.Kill(); }
    void ResumeBehavior() { m_isMoving = false; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { OnDead(); }

    /// In the world: the ring's points that are clear of the ground and can be seen from there.
    std::vector<Vec3> PointsSeenFrom(Vec2 eye) const;
    std::vector<Vec3> PointsInSight() const;
    void TeleportToAny(const std::vector<Vec3>& points, Callback endCallback);

    /// The anchor.
    Ref<SceneObject> m_target;
    /// From where it was created to where it returns.
    Vec3 m_origin;
    float m_moveSpeed = 0;
    float m_teleportTime = 0;
    float m_teleportRangeFromTarget = 3;
    int m_teleportPointCount = 8;
    float m_rotationOffset = 0;
    float m_verticalOffset = 0;
    /// Mirrors the ring while the hero faces left.
    bool m_followRotation = false;
    float m_groundCheckRadius = 0;
    ContactFilter m_filter;
    Ref<SceneObject> m_playerTransform;

    bool m_isFollow = false;
    std::vector<Vec3> m_teleportPoints;
    Vec3 m_startPos;
    bool m_isMoving = false;
    Tween m_moveTween;
};

} // namespace kivra
