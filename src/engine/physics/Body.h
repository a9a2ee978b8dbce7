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

    /// Sets the velocity as the body's own, as a walker sets its pace: friction with what it stands on keeps it at that
    /// horizontal speed instead of braking it, and holds it in place at 0. The pace lasts until the next fixed step or
    /// until the horizontal velocity is set otherwise, so a walker drives in each fixed step.
    void Drive(Vec2 pace);
    /// Changes a dynamic body's velocity at once, by `impulse / mass`.
    void AddImpulse(Vec2 impulse);
    /// Pushes a dynamic body during the next step.
    void AddForce(Vec2 force);
    /// Travels there during the next step, pushing what is in the way. `velocity` is left alone.
    void MovePosition(Vec2 position) { m_targetPosition = position; }
    void MoveRotation(float degrees) { m_targetRotation = degrees; }

    /// Whether one of its colliders touched or overlapped `other` in the last step.
    bool IsTouching(const Collider& other) const;
    /// The solid contacts of the last step.
    std::vector<Collision> Contacts(const ContactFilter& filter = {}) const;

    BodyType type = BodyType::Dynamic;
    Vec2 velocity;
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

    /// The horizontal speed that Drive asked for, and the fixed step it lasts through.
    float m_pace = 0;
    int m_paceStep = -1;
    /// The horizontal velocity that the pace last left; another one means that something else has set it since.
    float m_paceTrace = 0;
    Vec2 m_force;
    std::optional<Vec2> m_targetPosition;
    std::optional<float> m_targetRotation;
    BodyProxy* m_proxy = nullptr;
};

} // namespace kivra
