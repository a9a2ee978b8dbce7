#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/backend/Shapes.h"

namespace kivra {

/// A simulated Body's counterpart in Box2D. The component holds the truth between steps, Box2D during one.
struct BodyProxy : Pooled {
    BodyProxy(Body& owner, b2Body& anchor);
    BodyProxy(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Hands the component's state to Box2D, after its carrier's. `fixedStep` is the simulation's count of fixed steps.
    void BeforeStep(int step, int fixedStep, float seconds);
    /// Takes the result back, after its carrier's.
    void AfterStep(int step);

    Body& owner;
    /// The owner's object, which the sync reaches without reading the component's first line.
    SceneObject& object;
    b2Body& solid;
    bool massStale = true;
    bool hingeStale = true;
    bool carrierStale = true;
    /// The horizontal speed at which the body walks on what holds it up during this step, if it walks: the pace that
    /// Drive stated, while it lasts. The contact rules make it the surface speed of its contacts.
    std::optional<float> walkingSpeed;

private:
    BodyProxy* Carrier() const { return m_carrier ? m_carrier->m_proxy : nullptr; }
    void FindCarrier();
    void PushSettings();
    void PushPose();
    void PushMass();
    void PushHinge();
    void PushMotion(int fixedStep, float seconds);
    /// Ends the owner's pace after the fixed step that Drive named, and makes what is left of it the walking speed of
    /// this step if the body `walks`. A body that walked in the last step and does not in this one gives its contacts
    /// back a surface speed of 0.
    void PushPace(int fixedStep, bool walks);
    /// The velocity that keeps something at `point` in its place on this body during the coming step.
    Vec2 CarryAt(Vec2 point, float seconds) const;

    b2Body& m_anchor;
    b2Joint* m_hinge = nullptr;
    Ref<Body> m_carrier;
    /// What the carrier added to the velocity for this step.
    Vec2 m_carry;
    /// As this body moved in the last step, whatever moved it.
    Vec2 m_lastVelocity;
    /// The object's pose when the two last agreed; another one means that the game has moved it.
    Vec2 m_position;
    float m_rotation = 0;
    float m_angleBefore = 0;
    int m_pushedStep = -1;
    int m_pulledStep = -1;
};

} // namespace kivra
