#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Gives its object an edge along the top of what is drawn there, for a one-way effector to use.
class PlatformOneWayCollider final : public Component {
public:
    static void Describe(Schema<PlatformOneWayCollider>& schema);

private:
    void OnCreate() override;

    Vec2 m_offset;
};

/// Gives the SplineShape beside it an edge along each nearly level top, for a one-way effector to use.
class ShapeOneWayCollider final : public Component {
public:
    /// The runs of a clockwise outline that can be stood on, as indices of its points.
    static std::vector<std::vector<size_t>> GetPaths(const std::vector<Vec2>& spline);
    /// From `a` to `b`, in degrees counter-clockwise.
    static float MirrorAngle(Vec2 a, Vec2 b);

private:
    void OnStart() override;
};

/// Makes the SplineShape beside it a circle, or an arc if that is open-ended.
class ShapeCircle final : public Component {
public:
    static void Describe(Schema<ShapeCircle>& schema);

    void UpdateCirCle();

private:
    void OnCreate() override { UpdateCirCle(); }

    float m_radius = 5;
    /// One more than the points that an arc leaves out.
    int m_piceCut = 1;
};

enum class ShapingType { Circle, Polygon };

/// Spreads its children evenly around a circle or along a line of nodes.
class ObjectShaping final : public Component {
public:
    static void Describe(Schema<ObjectShaping>& schema);

    void UpdateCirlePosition();
    void UpdatePolygonPosition();
    void UpdatePathLength();

private:
    void OnCreate() override;
    Vec3 Node(size_t index) const { return Object().ToWorld(localNodes[index]); }
    Vec3 PointAlongPath(float distance) const;

    ShapingType shapeType = ShapingType::Circle;
    float radius = 3;
    std::vector<Vec3> localNodes{Vec3{}};

    float pathLength = 0;
};

} // namespace kivra
