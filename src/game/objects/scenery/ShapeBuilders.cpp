/*
 * Turns outlines into collision edges, and lays out points or children along simple shapes. Both
 * one-way colliders pass their lines to AddEdge: one takes the upper corners of the drawn bounds,
 * the other the runs that GetPaths picks from a spline. ShapeCircle writes the points of a
 * SplineShape in OnCreate, and ShapeOneWayCollider reads such points in OnStart. ObjectShaping
 * moves its existing children and creates none.
 */
#include "game/objects/scenery/ShapeBuilders.h"

#include "engine/physics/Collider.h"
#include "engine/render/SplineShape.h"

namespace kivra {

namespace {

constexpr float kSteepestTop = 20;
constexpr float kCirclePointsPerRadius = 3;

void AddEdge(SceneObject& object, std::vector<Vec2> points)
{
    const Ref<EdgeCollider> edge = object.Add<EdgeCollider>();
    edge->usedByEffector = true;
    edge->SetPoints(std::move(points));
}

/// The segment to `next` is nearly level, and the corner at `point` sticks out up and to the left.
bool StartsTopSegment(Vec2 previous, Vec2 point, Vec2 next)
{
    const Vec2 ahead = (next - point).Normalized();
    const Vec2 back = (previous - point).Normalized();
    // Near 0 the segment runs right and near 180 it runs left. Both are level, so the direction of
    // the corner has to tell a top from an underside.
    const float slope = std::abs(ahead.Angle());
    const float corner = ShapeOneWayCollider::MirrorAngle(back, ahead);
    // Half the corner added to the angle of `back` gives the bisector, in degrees
    // counter-clockwise from up. A positive corner has its bisector inside a clockwise outline, so
    // half a turn flips it outwards. The top left corner of a square gives 180 + 45 + 180, which
    // wraps to 45 and passes. Its bottom right corner gives 0 + 45 + 180 = 225 and fails.
    const float outwards =
        Repeat(ShapeOneWayCollider::MirrorAngle(kUp, back) + corner / 2 + (corner > 0 ? 180 : 0), 360);
    return (slope < kSteepestTop || 180 - slope < kSteepestTop) && outwards > 0 && outwards < 90;
}

} // namespace

REGISTER_COMPONENT(PlatformOneWayCollider);
REGISTER_COMPONENT(ShapeOneWayCollider);
REGISTER_COMPONENT(ShapeCircle);
REGISTER_COMPONENT(ObjectShaping);

void PlatformOneWayCollider::Describe(Schema<PlatformOneWayCollider>& schema)
{
    FIELD(m_offset);
}

// Not at its start, when a reveal may have shrunk the object to nothing.
void PlatformOneWayCollider::OnCreate()
{
    const Ref<Drawable> drawable = Get<Drawable>();
    if (!drawable)
        return;
    const Rect bounds = drawable->Bounds();
    // The bounds are in world space but the edge needs local points, so m_offset is added in local
    // units.
    const auto corner = [&](float x) { return Object().ToLocal({x, bounds.max.y, 0}).XY() + m_offset; };
    AddEdge(Object(), {corner(bounds.min.x), corner(bounds.max.x)});
}

float ShapeOneWayCollider::MirrorAngle(Vec2 a, Vec2 b)
{
    return std::atan2(Cross(a, b), Dot(a, b)) * kRadToDeg;
}

std::vector<std::vector<size_t>> ShapeOneWayCollider::GetPaths(const std::vector<Vec2>& spline)
{
    // Starts with one empty run, so runs.back() is valid from the first point on.
    std::vector<std::vector<size_t>> runs(1);
    const size_t count = spline.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        // Adding `count` before taking 1 keeps the unsigned index from wrapping at point 0. A
        // corner that fails closes the current run, and several in a row leave empty runs behind.
        if (!StartsTopSegment(spline[(i + count - 1) % count], spline[i], spline[next])) {
            runs.emplace_back();
            continue;
        }
        for (const size_t index : {i, next}) {
            // Neighbouring segments share a point, which must enter the run once. A square listed
            // clockwise from its bottom left corner yields the single run {1, 2}.
            if (std::ranges::count(runs.back(), index) == 0)
                runs.back().push_back(index);
        }
    }
    std::erase_if(runs, [](const auto& run) { return run.size() < 2; });
    return runs;
}

void ShapeOneWayCollider::OnStart()
{
    const std::vector<Vec2>& spline = Get<SplineShape>()->points;
    for (const std::vector<size_t>& path : GetPaths(spline)) {
        std::vector<Vec2> points;
        for (const size_t index : path)
            points.push_back(spline[index]);
        AddEdge(Object(), std::move(points));
    }
}

void ShapeCircle::Describe(Schema<ShapeCircle>& schema)
{
    FIELD(m_radius);
    FIELD(m_piceCut);
}

void ShapeCircle::UpdateCirCle()
{
    SplineShape& shape = *Get<SplineShape>();
    const int count = TruncateToInt(kCirclePointsPerRadius * m_radius);
    // A radius of 5 gives 15 points, 24 degrees apart. If open-ended, a cut of 1 keeps all 15 and
    // a cut of 4 keeps 12.
    const int kept = shape.openEnded ? std::min(count - m_piceCut + 1, count) : count;
    shape.points.clear();
    // The negative angle lists the points clockwise, the order that GetPaths expects.
    for (int k = 0; k < kept; ++k)
        shape.points.push_back(Vec2::FromAngle(-360.0f * float(k) / float(count)) * m_radius);
    shape.smooth = true;
}

void ObjectShaping::Describe(Schema<ObjectShaping>& schema)
{
    FIELD(shapeType);
    FIELD(radius);
    FIELD(localNodes);
    schema.Shown("pathLength", &ObjectShaping::pathLength);
}

void ObjectShaping::OnCreate()
{
    if (shapeType == ShapingType::Circle)
        UpdateCirlePosition();
    else
        UpdatePolygonPosition();
}

void ObjectShaping::UpdateCirlePosition()
{
    const int count = Object().ChildCount();
    // Dividing by the number of children keeps the last off the first: four stand at 0, 90, 180
    // and 270 degrees.
    for (int k = 0; k < count; ++k)
        Object().Child(k).SetLocalPosition(Vec3(Vec2::FromAngle(360.0f * float(k) / float(count)) * radius));
}

void ObjectShaping::UpdatePathLength()
{
    pathLength = 0;
    for (size_t i = 1; i < localNodes.size(); ++i)
        pathLength += (Node(i) - Node(i - 1)).Length();
}

void ObjectShaping::UpdatePolygonPosition()
{
    // PointAlongPath ends on the last node, so it must not be called without nodes.
    if (localNodes.empty())
        return;
    UpdatePathLength();
    const int count = Object().ChildCount();
    // Each child stands in the middle of its share: on a path of length 8, four children stand at
    // 1, 3, 5 and 7.
    for (int k = 0; k < count; ++k)
        Object().Child(k).SetPosition(PointAlongPath(pathLength / float(count) * (float(k) + 0.5f)));
}

Vec3 ObjectShaping::PointAlongPath(float distance) const
{
    for (size_t i = 1; i < localNodes.size(); ++i) {
        const Vec3 segment = Node(i) - Node(i - 1);
        if (distance <= segment.Length())
            return Node(i - 1) + segment.Normalized() * distance;
        // What is left counts from the next node. With segments of 3 and 5, a distance of 4 ends 1
        // along the second.
        distance -= segment.Length();
    }
    // Reached with a single node, where all children gather, or when rounding leaves a little
    // distance over.
    return Node(localNodes.size() - 1);
}

} // namespace kivra
