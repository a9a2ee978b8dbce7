/*
 * Bakes an Outline into Box2D shapes in the frame of the body that carries them, and sweeps one
 * shape against another. The stretch is applied to the points before the shapes are built, because
 * a Box2D transform can only turn and shift. Parts that come out too thin are replaced by small
 * circles or bars. BakePieces handles the filling and open segments, BakeBorders the closed
 * borders as one-sided edges. Reach keeps the bounds of a turned shape, so that a later shift is a
 * mere addition.
 */
#include "engine/physics/backend/Shapes.h"

#include <box2d/b2_distance.h>

namespace kivra {
namespace {

using Points = std::vector<b2Vec2>;

/// Box2D asserts on shapes that are thinner than its own tolerance.
constexpr float kThinnest = 2 * b2_linearSlop;

// Twice the signed area of the triangle, positive for a left turn: (0, 0), (1, 0), (1, 1) gives 1.
float Turn(b2Vec2 a, b2Vec2 b, b2Vec2 c)
{
    return b2Cross(b - a, c - b);
}

// Fills in the polygon by hand, as b2PolygonShape::Set may weld or reorder points. The points must
// be convex, counter-clockwise and no more than b2_maxPolygonVertices.
Shape Convex(const Points& points)
{
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int32>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        polygon.m_vertices[i] = points[i];
        // The edge turned clockwise, which points outward on a counter-clockwise polygon: a bottom
        // edge (1, 0) gives (0, -1).
        polygon.m_normals[i] = b2Cross(points[(i + 1) % points.size()] - points[i], 1.0f);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += (1.0f / static_cast<float>(points.size())) * points[i];
    }
    return polygon;
}

Shape Bar(b2Vec2 from, b2Vec2 to, float halfWidth)
{
    const b2Vec2 along = to - from;
    b2PolygonShape bar;
    // Equal ends still make a valid bar: the length has a lower bound and atan2(0, 0) is 0.
    bar.SetAsBox(std::max(along.Length(), kThinnest) / 2, halfWidth, 0.5f * (from + to), std::atan2(along.y, along.x));
    return bar;
}

b2Vec2 Farthest(const Points& points, b2Vec2 from)
{
    return *std::max_element(points.begin(), points.end(), [&](b2Vec2 a, b2Vec2 b) {
        return b2DistanceSquared(a, from) < b2DistanceSquared(b, from);
    });
}

// Expects counter-clockwise points. Three in a line count as not convex, which sends the polygon
// to AddTriangles, where the middle one is dropped.
bool IsConvex(const Points& points)
{
    for (size_t i = 0, n = points.size(); i < n; ++i)
        if (Turn(points[i], points[(i + 1) % n], points[(i + 2) % n]) <= 0)
            return false;
    return true;
}

/// Cuts a counter-clockwise polygon into triangles, ear by ear.
void AddTriangles(Points points, std::vector<Shape>& shapes)
{
    size_t i = 0;
    // `misses` counts the corners in a row that could not be cut. A full round without success
    // ends the loop, as can happen with an outline that crosses itself.
    for (size_t misses = 0; points.size() >= 3 && misses < points.size();) {
        const size_t n = points.size();
        i %= n;
        const b2Vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
        const bool flat = std::abs(Turn(a, b, c)) < kThinnest * kThinnest;
        // An ear turns left and has no other point inside. Its own corners give 0 in one of the
        // strict tests and so do not count, while a point on the cut from c to a does.
        const bool ear = Turn(a, b, c) > 0 && std::none_of(points.begin(), points.end(), [&](b2Vec2 p) {
                             return Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) >= 0;
                         });
        if (!flat && !ear) {
            ++i;
            ++misses;
            continue;
        }
        if (!flat)
            shapes.push_back(Convex({a, b, c}));
        // `i` now names the next corner, and the modulo above brings it back if that was the last.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
}

void AddPolygon(Points points, std::vector<Shape>& shapes)
{
    if (points.empty())
        return;
    // A fan of triangles around the first point; parts outside the polygon cancel out by their
    // sign.
    float area = 0;
    for (size_t i = 2; i < points.size(); ++i)
        area += Turn(points[0], points[i - 1], points[i]) / 2;
    if (area < 0)
        std::reverse(points.begin(), points.end());

    // The farthest point from the first, and the farthest from that, approximate the polygon's
    // length.
    const b2Vec2 end = Farthest(points, points[0]);
    const b2Vec2 otherEnd = Farthest(points, end);
    // Area over length is a mean thickness. With Box2D's default slop of 0.005, a sliver 10 long
    // and 0.005 high has 0.05 against a limit of 0.1 and becomes a bar. One or two points have no
    // area and end up here too.
    if (std::abs(area) <= kThinnest * b2Distance(end, otherEnd))
        shapes.push_back(Bar(end, otherEnd, kThinnest / 2));
    else if (points.size() <= b2_maxPolygonVertices && IsConvex(points))
        shapes.push_back(Convex(points));
    else
        AddTriangles(std::move(points), shapes);
}

void AddCapsule(Vec2 size, const Stretch& stretch, std::vector<Shape>& shapes)
{
    b2Vec2 along = size.y / 2 * stretch.y;
    b2Vec2 across = size.x / 2 * stretch.x;
    // The stretch can make the width the longer side, and the caps belong at the ends of the
    // longer one.
    if (across.LengthSquared() > along.LengthSquared())
        std::swap(along, across);
    const float radius = std::max(across.Length(), kThinnest);
    // Normalize returns the old length and leaves a unit vector, which the lines below rely on. A
    // size of (1, 3) without stretch gives radius 0.5 and reach 1, so the caps are centered at -1
    // and 1.
    const float reach = along.Normalize() - radius;
    const b2Vec2 center = stretch.origin;
    if (reach < kThinnest) {
        shapes.push_back(Shape::Circle(radius, center));
        return;
    }
    shapes.push_back(Shape::Circle(radius, center - reach * along));
    shapes.push_back(Shape::Circle(radius, center + reach * along));
    // Sunk a little below the caps, skin included, so that its corners catch on nothing.
    const float halfWidth = std::max(radius - 2 * b2_polygonRadius, kThinnest);
    shapes.push_back(Bar(center - reach * along, center + reach * along, halfWidth));
}

Shape Segment(b2Vec2 from, b2Vec2 to, float radius)
{
    // An edge this short has no usable direction, so a circle takes its place.
    if (b2Distance(from, to) < kThinnest)
        return Shape::Circle(radius, from);
    b2EdgeShape edge;
    edge.SetTwoSided(from, to);
    // Added to the skin that the edge has already, not put in its place.
    edge.m_radius += radius;
    return edge;
}

Points Stretched(const std::vector<Vec2>& points, const Stretch& stretch)
{
    Points result(points.size());
    std::transform(points.begin(), points.end(), result.begin(), stretch);
    return result;
}

} // namespace

bool Stretch::IsNear(const Stretch& other) const
{
    // Wide enough for the rounding of positions some thousand units from the origin.
    constexpr float kPlaceTolerance = 1e-3f;
    // Tighter than the place, since an error in an axis grows with the distance of a point from
    // the origin.
    constexpr float kScaleTolerance = 1e-5f;
    const auto near = [](b2Vec2 a, b2Vec2 b, float most) { return b2DistanceSquared(a, b) < most * most; };
    return near(origin, other.origin, kPlaceTolerance) && near(x, other.x, kScaleTolerance) &&
           near(y, other.y, kScaleTolerance);
}

Shape Shape::Box(b2Vec2 size)
{
    b2PolygonShape box;
    // SetAsBox takes half sizes, and a negative size counts like a positive one.
    box.SetAsBox(std::max(std::abs(size.x), kThinnest) / 2, std::max(std::abs(size.y), kThinnest) / 2);
    return box;
}

Shape Shape::Circle(float radius, b2Vec2 center)
{
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = std::max(radius, kThinnest / 2);
    return circle;
}

Reach Shape::ReachWith(b2Rot turn) const
{
    constexpr float kFar = std::numeric_limits<float>::infinity();
    const bool circle = std::holds_alternative<b2CircleShape>(m_shape);
    // The bounds start inside out, so the first point sets both ends. The radius covers skin and
    // real thickness together; a circle's is all real, so it has no skin to take off later.
    Reach reach{turn, {kFar, kFar}, {-kFar, -kFar}, Get().m_radius, circle ? 0 : b2_polygonRadius};
    const auto include = [&](b2Vec2 point) {
        const b2Vec2 turned = b2Mul(turn, point);
        reach.lower = b2Min(reach.lower, turned);
        reach.upper = b2Max(reach.upper, turned);
    };
    if (const auto* polygon = std::get_if<b2PolygonShape>(&m_shape)) {
        std::for_each(polygon->m_vertices, polygon->m_vertices + polygon->m_count, include);
    } else if (const auto* edge = std::get_if<b2EdgeShape>(&m_shape)) {
        include(edge->m_vertex1);
        include(edge->m_vertex2);
    } else {
        // The center is enough, as At adds the radius on all sides.
        include(std::get<b2CircleShape>(m_shape).m_p);
    }
    return reach;
}

b2AABB Reach::At(b2Vec2 position) const
{
    // Shifting after the turn rounds as Box2D's own bounds do: the least of the shifted points is the shifted least.
    const b2Vec2 margin(radius, radius);
    return {lower + position - margin, upper + position + margin};
}

Rect Reach::WithoutSkin(const b2AABB& bounds) const
{
    return {FromBox(bounds.lowerBound) + Vec2(skin, skin), FromBox(bounds.upperBound) - Vec2(skin, skin)};
}

std::vector<Shape> BakePieces(const Outline& outline, const Stretch& stretch)
{
    std::vector<Shape> shapes;
    // A circle cannot become an ellipse, so the longer axis decides: a radius of 1 under axes of 2
    // and 0.5 becomes 2.
    const float scale = std::max(stretch.x.Length(), stretch.y.Length());
    for (const float radius : outline.circles)
        shapes.push_back(Shape::Circle(radius * scale, stretch.origin));
    for (const auto& capsule : outline.capsules)
        AddCapsule(capsule, stretch, shapes);
    for (const auto& polygon : outline.polygons)
        AddPolygon(Stretched(polygon, stretch), shapes);
    for (const auto& segment : outline.segments)
        shapes.push_back(Segment(stretch(segment.from), stretch(segment.to), segment.radius));
    return shapes;
}

std::vector<Shape> BakeBorders(const Outline& outline, const Stretch& stretch)
{
    std::vector<Shape> shapes;
    for (const auto& border : outline.borders) {
        Points points = Stretched(border, stretch);
        // A mirroring stretch turns the loop the other way round, which would put the blocking
        // side of its edges on the inside.
        if (b2Cross(stretch.x, stretch.y) < 0)
            std::reverse(points.begin(), points.end());
        for (size_t i = 0, n = points.size(); i < n; ++i) {
            b2EdgeShape edge;
            // The edge runs between the middle two points and blocks on its right, the open side.
            // The outer two are its neighbors' ends, which let Box2D slide a body across the joint
            // without a bump. The modulo closes the loop.
            edge.SetOneSided(points[i], points[(i + 1) % n], points[(i + 2) % n], points[(i + 3) % n]);
            // A short edge is left out because Box2D cannot work with it.
            if (b2Distance(edge.m_vertex1, edge.m_vertex2) >= kThinnest)
                shapes.emplace_back(edge);
        }
    }
    return shapes;
}

// Slides `moving` without turning it and finds the first contact within `length`, which counts in
// multiples of `direction`. A circle of radius 0.5 that starts 5 away from its equal has a gap of
// 4, advances by 4 and hits there.
std::optional<ShapeHit> Sweep(const Shape& moving, const b2Transform& start, b2Vec2 direction, float length,
                              const Shape& target, const b2Transform& targetPose)
{
    constexpr int kMostAdvances = 20;
    constexpr float kTouching = 1e-3f;

    b2DistanceInput input;
    input.proxyA.Set(&target.Get(), 0);
    input.proxyB.Set(&moving.Get(), 0);
    input.transformA = targetPose;
    input.transformB = start;
    // Distances are taken between the cores, so that points and normal stay defined while the
    // rounded surfaces touch. The radii come off in `gap`.
    input.useRadii = false;
    // Has to start empty; later rounds begin from the previous result.
    b2SimplexCache cache{};
    const float radii = input.proxyA.m_radius + input.proxyB.m_radius;

    // Both shapes are convex, so advancing to the plane that separates them never passes the hit.
    ShapeHit hit{start.p, -direction, 0};
    for (int i = 0; i < kMostAdvances; ++i) {
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &input);
        // Cores that touch give no direction, so the last normal stays, or the reverse of the
        // movement in the first round.
        if (nearest.distance > kTouching)
            hit.normal = (1 / nearest.distance) * (nearest.pointB - nearest.pointA);
        hit.point = nearest.pointA + input.proxyA.m_radius * hit.normal;
        const float gap = nearest.distance - radii;
        if (gap < kTouching)
            return hit;
        // How much of each unit traveled closes the gap: at 0.5, a gap of 1 takes an advance of 2.
        // At 0 or less the shapes never meet.
        const float approach = -b2Dot(direction, hit.normal);
        if (approach <= 0 || hit.distance + gap / approach > length)
            return std::nullopt;
        hit.distance += gap / approach;
        input.transformB.p = start.p + hit.distance * direction;
    }
    // When the advances run out, the closest approach so far counts as the hit.
    return hit;
}

} // namespace kivra
