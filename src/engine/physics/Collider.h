#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

namespace kivra {

class Body;
struct ColliderProxy;
struct Outline;

/// A solid shape or a trigger area. It belongs to the nearest Body on or above its object, or else moves with the
/// object.
class Collider : public Component {
public:
    static constexpr bool kWakesFirst = true;
    static void Describe(Schema<Collider>& schema);

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { Reshape(m_isTrigger, isTrigger); }
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { Reshape(m_offset, offset); }

    /// In world space, as it stands now; also while it is off.
    Rect Bounds() const;
    /// Empty if it has none.
    Ref<Body> AttachedBody() const;

    /// Whether the two touched or overlapped in the last step.
    bool IsTouching(const Collider& other) const;
    /// The solid contacts of the last step.
    std::vector<Collision> Contacts(const ContactFilter& filter = {}) const;
    /// What overlaps it now, whatever the layer matrix says, apart from its own body. Nothing while it is off.
    std::vector<Ref<Collider>> Overlaps(const ContactFilter& filter) const;
    /// The first of them; allocates nothing.
    Ref<Collider> FirstOverlap(const ContactFilter& filter) const;

    /// Its shape in local space, without the offset.
    virtual void Trace(Outline& outline) const = 0;

    /// Whether an effector on the same object acts through this collider.
    bool usedByEffector = true;

protected:
    template <typename T>
    void Reshape(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        MarkReshaped();
    }

private:
    friend class Body;
    friend class Physics;
    friend struct ColliderProxy;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;
    void MarkReshaped();
    /// Joins, leaves or changes its place in the simulation, as its own state and its body's ask.
    void Refresh();

    bool m_isTrigger = false;
    Vec2 m_offset;
    float m_friction = 0.4f;
    float m_bounciness = 0;

    ColliderProxy* m_proxy = nullptr;
};

/// A rectangle around the offset.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Reshape(m_size, size); }
    void Trace(Outline& outline) const override;

private:
    Vec2 m_size{1, 1};
};

/// A circle; it grows with the larger of the object's scales.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Reshape(m_radius, radius); }
    void Trace(Outline& outline) const override;

private:
    float m_radius = 0.5f;
};

/// A rectangle whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Reshape(m_size, size); }
    void Trace(Outline& outline) const override;

private:
    Vec2 m_size{1, 2};
};

/// A filled polygon of any number of points, concave or not.
class PolygonCollider final : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points) { Reshape(m_points, std::move(points)); }
    void Trace(Outline& outline) const override;

private:
    std::vector<Vec2> m_points;
};

/// An open line through its points.
class EdgeCollider final : public Collider {
public:
    static void Describe(Schema<EdgeCollider>& schema);

    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points) { Reshape(m_points, std::move(points)); }
    /// Half the line's thickness, in world units.
    void SetEdgeRadius(float radius) { Reshape(m_edgeRadius, radius); }
    void Trace(Outline& outline) const override;

private:
    std::vector<Vec2> m_points{{-0.5f, 0}, {0.5f, 0}};
    float m_edgeRadius = 0;
};

} // namespace kivra
