#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace kivra {

struct BodyProxy;

enum class BodyType { Dynamic, Kinematic, Static };

/// Lets physics move an object. Its position is the object's; the colliders on it and below it are its shape.
/// A dynamic body below another body rides it, and its velocity is relative to that carrier.
class Body final : public Component {
public:
    static constexpr bool kWakesFirst = true;
    static void Describe(Schema<Body>& schema);

    bool IsDynamic() const { return type == BodyType::Dynamic; }
    bool IsStatic() const { return type == BodyType::Static; }

    /// A body that is not simulated stands still, and its colliders are off.
    bool IsSimulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    /// Relative to its carrier, if it has one.
    Vec2 Velocity() const { return m_velocity; }
    /// Sets it plainly: friction brakes it as ever, and a pace that Drive stated ends.
    void SetVelocity(Vec2 velocity);
    /// Sets the horizontal part alone; a pace ends.
    void SetHorizontalSpeed(float speed) { SetVelocity({speed, m_velocity.y}); }
    /// Sets the vertical part alone, as a jump or a fall does. A pace is horizontal, so it goes on.
    void SetVerticalSpeed(float speed) { m_velocity.y = speed; }
    /// Walks at this horizontal speed through the coming fixed step, as a walker does: sets the horizontal velocity,
    /// and friction with what it stands on keeps it at that speed instead of braking it. The pace ends with that step,
    /// or sooner when the horizontal velocity is set otherwise, so a walker drives in each fixed step. A pace of 0 adds
    /// nothing to the friction that holds any body at rest.
    void Drive(float pace);
    /// Changes a dynamic body's velocity at once, by `impulse / mass`, as SetVelocity does.
    void AddImpulse(Vec2 impulse);
    /// Pushes a dynamic body during the next step.
    void AddForce(Vec2 force);
    /// Travels there during the next step, pushing what is in the way. The velocity is left alone.
    void MovePosition(Vec2 position) { m_targetPosition = position; }
    void MoveRotation(float degrees) { m_targetRotation = degrees; }

    /// Whether one of its colliders touched or overlapped `other` in the last step.
    bool IsTouching(const Collider& other) const;
    /// The solid contacts of the last step.
    std::vector<Collision> Contacts(const ContactFilter& filter = {}) const;

    BodyType type = BodyType::Dynamic;
    /// Degrees per second, counter-clockwise.
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = true;
    bool freezePosition = false;

private:
    friend class Collider;
    friend class Hinge;
    friend struct BodyProxy;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void Refresh();

    bool m_simulated = true;

    Vec2 m_velocity;
    /// The horizontal speed that Drive stated, and the last fixed step that it lasts through.
    std::optional<float> m_pace;
    int m_paceLastStep = -1;
    Vec2 m_force;
    std::optional<Vec2> m_targetPosition;
    std::optional<float> m_targetRotation;
    BodyProxy* m_proxy = nullptr;
};

} // namespace kivra
