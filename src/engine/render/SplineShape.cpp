/*
 * Draws a shape from its control points: Outline yields the points or a curve through them,
 * FillOutline cuts a closed outline into triangles, and a band is laid over the edge. Bounds and
 * Draw both start from Outline, so they agree on the shape.
 */
#include "engine/render/SplineShape.h"

#include "engine/render/Line.h"

#include <glm/gtx/spline.hpp>

namespace kivra {
namespace {

constexpr int kCurveSteps = 8;

/// Fills an outline that does not cross itself by cutting off one convex corner after another.
void FillOutline(DrawList& list, const Affine& pose, std::vector<Vec2> outline, Color color)
{
    // Twice the signed area: negative means clockwise, and the corner tests below need the other
    // direction.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);

    // Counts the corners refused in a row; a full round without a cut ends the loop, so a
    // degenerate outline can't hang it.
    for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); ++i) {
        const size_t count = outline.size();
        i %= count;
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto blocks = [&](Vec2 p) {
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A corner can go if it doesn't bend inwards and no other point lies in its triangle,
        // edges included.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(outline, blocks)) {
            ++misses;
            continue;
        }
        list.FillTriangle(pose, a, b, c, color);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
        misses = 0;
    }
}

} // namespace

REGISTER_COMPONENT(SplineShape);

void SplineShape::Describe(Schema<SplineShape>& schema)
{
    schema.Base<Drawable>();
    FIELD(points);
    FIELD(smooth);
    FIELD(openEnded);
    FIELD(fillColor);
    FIELD(edgeColor);
    FIELD(edgeWidth);
    FIELD(edgePicture);
}

std::vector<Vec2> SplineShape::Outline() const
{
    const int count = static_cast<int>(points.size());
    if (!smooth || count < 3)
        return points;
    const auto control = [&](int i) {
        // Past the ends, an open shape repeats its end point and a closed one wraps round: with 4
        // points, -1 becomes 0 or 3.
        const Vec2 point = points[openEnded ? std::clamp(i, 0, count - 1) : (i + count) % count];
        return glm::vec2(point.x, point.y);
    };
    std::vector<Vec2> outline;
    // Four points give 32 steps when closed. Open, they give 25, the last of which lands exactly
    // on the final point.
    for (int step = 0; step < (openEnded ? (count - 1) * kCurveSteps + 1 : count * kCurveSteps); ++step) {
        const int i = step / kCurveSteps;
        const float share = static_cast<float>(step % kCurveSteps) / kCurveSteps;
        const glm::vec2 point = glm::catmullRom(control(i - 1), control(i), control(i + 1), control(i + 2), share);
        outline.emplace_back(point.x, point.y);
    }
    return outline;
}

Rect SplineShape::Bounds() const
{
    // A curve can bulge beyond its control points, so the outline itself is measured.
    return Object().Pose().Bounds(Enclosing(Outline(), edgeWidth / 2));
}

void SplineShape::Draw(DrawList& list)
{
    const std::vector<Vec2> outline = Outline();
    if (!openEnded)
        FillOutline(list, Object().Pose(), outline, fillColor);
    DrawBand(list, Object().Pose(), outline, {edgeWidth, edgePicture.get(), true, !openEnded},
             {.tint = edgePicture ? kWhite : edgeColor});
}

} // namespace kivra
