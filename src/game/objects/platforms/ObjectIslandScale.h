#pragma once

#include "engine/physics/Body.h"

namespace kivra {

class Sprite;

/// A pan of the island scale: it counts the colliders that stand on it.
class ObjectIslandScaleFloor final : public Component {
public:
    static void Describe(Schema<ObjectIslandScaleFloor>& schema);

    int childCount = 0;

private:
    void OnFixedStep() override;

    ContactFilter m_layerMask{LayerMask()};
    Ref<Collider> m_collider;
    float m_offset = 0.1f;
};

/// Two pans on one rope: the fuller one sinks and lifts the other, and an even load levels them again.
class ObjectIslandScale final : public Component {
public:
    static void Describe(Schema<ObjectIslandScale>& schema);

    void UpdateLeftSize();
    void UpdateRightSize();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    /// Whether that pan has risen as far as it can.
    bool LeftMax() const;
    bool RightMax() const;
    void LeftMoveDown() { Tip(true); }
    void RightMoveDown() { Tip(false); }
    void Tip(bool leftDown);
    void Revert();
    /// The direction in which the pan moves: 1 up, -1 down, 0 when it is back.
    float RevertPan(Body& pan, Vec3 startPos);
    void RotatePulley(bool isLeft, float rotateSpeed);
    void UpdateRopePosition();
    void UpdateRopeLenght();
    void UpdatePulleyPosition();

    /// Of a pan's middle piece; its two ends add a unit each.
    float m_leftSize = 3;
    float m_rightSize = 3;
    /// Tenths of a unit per second.
    float m_moveSpeed = 5;
    float m_revertSpeed = 2;
    Ref<ObjectIslandScaleFloor> m_leftFloor;
    Ref<ObjectIslandScaleFloor> m_rightFloor;
    Ref<Sprite> m_leftRope;
    Ref<Sprite> m_rightRope;
    Ref<Sprite> m_centerRope;
    Ref<SceneObject> m_leftCircle;
    Ref<SceneObject> m_rightCircle;
    Ref<BoxCollider> m_leftCollider;
    Ref<BoxCollider> m_rightCollider;

    Ref<Body> m_leftRigidbody;
    Ref<Body> m_rightRigidbody;
    Vec3 m_leftStartPos;
    Vec3 m_rightStartPos;
};

} // namespace kivra
