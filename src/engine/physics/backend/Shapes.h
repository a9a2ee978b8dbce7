#pragma once

#include "engine/physics/Outline.h"

#include <box2d/box2d.h>

#include <optional>
#include <variant>
#include <vector>

namespace kivra {

inline b2Vec2 ToBox(Vec2 v)
{
    return {v.x, v.y};
}

inline Vec2 FromBox(b2Vec2 v)
{
    return {v.x, v.y};
}

/// What Box2D's rigid transforms cannot express (scale, mirroring, a child's place), to be baked into shapes.
struct Stretch {
    b2Vec2 x{1, 0};
    b2Vec2 y{0, 1};
    b2Vec2 origin{0, 0};

    b2Vec2 operator()(Vec2 point) const { return origin + point.x * x + point.y * y; }
    bool IsNear(const Stretch& other) const;
};

/// Where a shape reaches with one turn of its pose, about the pose's origin: a pose that only moves shifts it.
struct Reach {
    bool Holds(b2Rot other) const { return other.s == turn.s && other.c == turn.c; }
    /// The bounds that Box2D gives the shape, with the pose at `position`.
    b2AABB At(b2Vec2 position) const;
    /// Such bounds less the margin that Box2D keeps around polygons and edges.
    Rect WithoutSkin(const b2AABB& bounds) const;

    b2Rot turn;
    b2Vec2 lower;
    b2Vec2 upper;
    float radius = 0;
    float skin = 0;
};

/// One convex Box2D shape, by value.
class Shape {
public:
    template <typename Kind>
    Shape(const Kind& shape) : m_shape(shape)
    {
    }

    /// Never degenerate: a side that is too short is widened.
    static Shape Box(b2Vec2 size);
    static Shape Circle(float radius, b2Vec2 center = {0, 0});

    const b2Shape& Get() const
    {
        return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, m_shape);
    }
    bool Overlaps(const b2Transform& pose, const Shape& other, const b2Transform& otherPose) const
    {
        return b2TestOverlap(&Get(), 0, &other.Get(), 0, pose, otherPose);
    }
    Reach ReachWith(b2Rot turn) const;
    b2AABB Bounds(const b2Transform& pose) const { return ReachWith(pose.q).At(pose.p); }

private:
    std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> m_shape;
};

/// The outline's pieces as valid convex shapes, at any scale including 0.
std::vector<Shape> BakePieces(const Outline& outline, const Stretch& stretch);
/// The outline's borders as one-sided edges that know their neighbours.
std::vector<Shape> BakeBorders(const Outline& outline, const Stretch& stretch);

struct ShapeHit {
    b2Vec2 point;
    b2Vec2 normal;
    float distance = 0;
};

/// Where `moving` first meets `target` on its way along a unit direction; at distance 0 if it starts overlapping.
std::optional<ShapeHit> Sweep(const Shape& moving, const b2Transform& start, b2Vec2 direction, float length,
                              const Shape& target, const b2Transform& targetPose);

} // namespace kivra
