#pragma once

#include "engine/physics/Body.h"

namespace kivra {

class Sprite;

/// A rail cart that follows the left and right inputs while the hero is in it.
class ObjectCar final : public Component {
public:
    static void Describe(Schema<ObjectCar>& schema);

    /// Bound to the riding area.
    void OnPlayerTriggerEnter(Collider& other);
    void OnPlayerTriggerExit(Collider& other);

    // The rail's layout.
    void InitPoint();
    /// Takes world points.
    void UpdatePos(Vec2 startPos, Vec2 endPos);
    void UpdateLine();
    Vec2 GetStartPoint() const { return m_startPointObj->Position(); }
    Vec2 GetEndPoint() const { return m_endPointObj->Position(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    void RegMove();
    void UnRegMove();
    void OnMoveLeft() { m_direction = -1; }
    void OnMoveRight() { m_direction = 1; }
    void OnStopMove() { m_direction = 0; }
    /// Holds the cart at the stop that it drives against.
    void CheckTarget();

    float m_speed = 10;
    /// Local; while the two are the same, the markers say where the rail lies.
    Vec2 m_startPoint;
    Vec2 m_endPoint;
    Ref<SceneObject> m_startPointObj;
    Ref<SceneObject> m_endPointObj;
    Ref<Sprite> m_line;
    Ref<Body> m_truckle;

    Vec3 m_startPos;
    int m_direction = 0;
    bool m_lockMove = false;
};

} // namespace kivra
