#pragma once

#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"

namespace kivra {

/// Flies its body to random points around a centre, preferring those with nothing in their direction.
class MonsterCirclingBehavior final : public Component {
public:
    static void Describe(Schema<MonsterCirclingBehavior>& schema);

    /// During a flight it is ignored, unless it is to `overrideOld`.
    void FlyToRandomPosInCircle(Vec2 center, bool overrideOld);
    void StopBehavior() { m_moveTween.Kill(); }

private:
    Vec2 DrawCandidate() const;
    bool IsBlocked(Vec2 candidate) const;

    float m_circlingRadius = 0;
    float m_speed = 0;
    ContactFilter m_filter;

    Vec2 m_circlingCenter;
    Tween m_moveTween;
};

/// Moves its object, after a delay, to a point that its owner has chosen.
class MonsterRandomMoveBehavior final : public Component {
public:
    /// Inside a box or on the rim of a circle; the origin for anything else.
    static Vec2 GetRandomPointInCollider(const Ref<Collider>& collider);
    /// Goes to `m_destination`, which the caller has drawn from the area. The caller runs it.
    Routine MoveRandom(float duration, float moveDelay, Callback callback, Ref<Collider> moveArea = {});
    /// Without the callback.
    void EndMove() { m_tweener.Kill(); }

    Vec2 m_destination;
    Tween m_tweener;
};

/// Dives through a target along a curve, and climbs again beyond it.
class MonsterSwoopAttackBehavior final : public Component {
public:
    static void Describe(Schema<MonsterSwoopAttackBehavior>& schema);

    /// `completeCallback` is called in every frame of the swoop's last stretch, and once more at its end.
    void StartSwoopAttack(Vec3 targetPos, Callback startCallback, Callback completeCallback);
    void StopBehavior() { m_swoopTween.Kill(); }

private:
    void StayUpright();

    float m_moveSpeed = 0;
    /// How far ahead it looks, as a share of the path.
    float m_lookAtRatio = 0;
    /// Shares of the drop and of the horizontal way to the target.
    float m_heightRecoverRatio = 0;
    float m_overshootRatio = 0;
    /// 0 to 1: where the last stretch begins.
    float m_earlyEndElapsedPercent = 0;
    Ease m_ease = Ease::OutQuad;

    Tween m_swoopTween;
    float m_elapsed = 0;
};

} // namespace kivra
