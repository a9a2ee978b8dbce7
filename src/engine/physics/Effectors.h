#pragma once

#include "engine/physics/Collider.h"

namespace kivra {

/// Changes what the colliders on its object do to the dynamic bodies that they meet.
class Effector : public Component {
public:
    static void Describe(Schema<Effector>& schema);

    /// Called before each step, once for every dynamic body that one of those colliders touches.
    virtual void Affect(const Collision& contact, Body& body, float seconds) const = 0;

    /// The layers it acts on.
    LayerMask colliderMask = LayerMask::All();
};

/// Makes solid colliders block only what comes down on them.
class OneWayEffector final : public Component {
public:
    static void Describe(Schema<OneWayEffector>& schema);

    /// Degrees around the object's up direction in which contacts count.
    float surfaceArc = 140;
};

/// A trigger area that pushes in one direction.
class AreaEffector final : public Effector {
public:
    static void Describe(Schema<AreaEffector>& schema);
    void Affect(const Collision& contact, Body& body, float seconds) const override;

    float forceMagnitude = 0;
    /// Degrees, counter-clockwise from the object's right.
    float forceAngle = 0;
};

/// A trigger area that pushes away from its centre, or pulls if the force is negative.
class PointEffector final : public Effector {
public:
    static void Describe(Schema<PointEffector>& schema);
    void Affect(const Collision& contact, Body& body, float seconds) const override;

    float forceMagnitude = 0;
};

/// A trigger area of fluid. A body floats if `density` times its area exceeds its mass.
class BuoyancyEffector final : public Effector {
public:
    static void Describe(Schema<BuoyancyEffector>& schema);
    void Affect(const Collision& contact, Body& body, float seconds) const override;

    /// Local height of the surface.
    float surfaceLevel = 0;
    float density = 2;
    /// Per second, on a body that is wholly under.
    float linearDrag = 5;
    /// A force on a body that is wholly under.
    Vec2 flow;
};

/// A solid belt that carries what rests on it, whatever that body's own velocity.
class SurfaceEffector final : public Effector {
public:
    static void Describe(Schema<SurfaceEffector>& schema);
    void Affect(const Collision& contact, Body& body, float seconds) const override;

    /// Units per second; positive runs clockwise, so its top moves right.
    float speed = 1;
};

} // namespace kivra
