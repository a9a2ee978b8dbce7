/*
 * Draws bands along lists of points, and the ribbons that moving objects leave behind. A Line
 * hands its points to DrawBand, which lays one rectangle along each segment. A Trail gathers its
 * own points: OnLateFrame ages, drops and adds marks, oldest first, and Draw joins neighbouring
 * marks.
 */
#include "engine/render/Line.h"

namespace kivra {
namespace {

/// A trail gets a new point each time its object has moved this far.
constexpr float kTrailStep = 0.1f;

Vec2 LeftOf(Vec2 direction)
{
    return Vec2{-direction.y, direction.x}.Normalized();
}

} // namespace

REGISTER_COMPONENT(Line);
REGISTER_COMPONENT(Trail);

Rect Enclosing(std::span<const Vec2> points, float margin)
{
    const Vec2 size{2 * margin, 2 * margin};
    Rect box = Rect::Around(points.empty() ? Vec2{} : points.front(), size);
    for (const Vec2 point : points)
        box = box.Union(Rect::Around(point, size));
    return box;
}

void DrawBand(DrawList& list, const Affine& pose, std::span<const Vec2> points, const Band& band, const Paint& paint)
{
    float travelled = 0;
    // An open band of n points has n - 1 segments; a closed one has n, the last leading back to
    // the first point. Adding to `i`, not subtracting from the unsigned size, keeps an empty list
    // from wrapping round.
    for (size_t i = 0; i + (band.closed ? 0 : 1) < points.size(); ++i) {
        const Vec2 along = points[(i + 1) % points.size()] - points[i];
        // In the segment's own space x runs along the line and y to its left, from the starting
        // point.
        const Affine segment = pose * Affine{along.Normalized(), LeftOf(along), points[i]};
        const Rect area{{0, -band.width / 2}, {along.Length(), band.width / 2}};
        if (!band.picture) {
            list.DrawTexture(Texture::White(), segment, area, paint);
        } else if (band.tiled) {
            // A tile is as high as the band is wide: a 2 by 1 picture on a band of 0.5 gives tiles
            // of 1 by 0.5. The distance travelled so far carries the pattern on across the
            // corners.
            const Vec2 tile = band.picture->Size() * (band.width / band.picture->Size().y);
            list.DrawTiled(*band.picture, segment, area, tile, {travelled / tile.x, 0}, paint);
        } else {
            list.Draw(*band.picture, segment, area, paint);
        }
        travelled += area.max.x;
    }
}

void Line::Describe(Schema<Line>& schema)
{
    schema.Base<Drawable>();
    FIELD(points);
    FIELD(worldSpace);
    FIELD(loop);
    FIELD(width);
    FIELD(widthMultiplier);
    FIELD(picture);
    FIELD(tiled);
    FIELD(color);
    FIELD(additive);
}

Affine Line::Pose() const
{
    return worldSpace ? Affine{} : Object().Pose();
}

Rect Line::Bounds() const
{
    return Pose().Bounds(Enclosing(points, width * widthMultiplier / 2));
}

void Line::Draw(DrawList& list)
{
    DrawBand(list, Pose(), points, {width * widthMultiplier, picture.get(), tiled, loop},
             {.tint = color, .additive = additive});
}

void Trail::Describe(Schema<Trail>& schema)
{
    schema.Base<Drawable>();
    FIELD(time);
    FIELD(width);
    FIELD(color);
    FIELD(additive);
    schema.Required("picture", &Trail::m_picture);
}

void Trail::OnLateFrame()
{
    for (Mark& mark : m_marks)
        mark.age += Clock::Delta();
    // Dropping before adding leaves Draw with strengths above 0, and the new mark with an age of
    // 0.
    std::erase_if(m_marks, [&](const Mark& mark) { return mark.age >= time; });
    if (m_marks.empty() || Distance(m_marks.back().position, Position()) >= kTrailStep)
        m_marks.push_back({Position()});
}

void Trail::OnDisable()
{
    Drawable::OnDisable();
    Clear();
}

Rect Trail::Bounds() const
{
    Rect box = Rect::Around(Position(), {width, width});
    for (const Mark& mark : m_marks)
        box = box.Union(Rect::Around(mark.position, {width, width}));
    return box;
}

void Trail::Draw(DrawList& list)
{
    const auto strength = [&](size_t i) { return 1 - m_marks[i].age / time; };
    const auto edge = [&](size_t i, float side) {
        // The direction at a mark runs from its predecessor to its successor, with the mark itself
        // standing in at the ends. At half its time a mark has strength 0.5, so a width of 0.3
        // reaches 0.075 to either side.
        const Vec2 along = m_marks[std::min(i + 1, m_marks.size() - 1)].position - m_marks[i > 0 ? i - 1 : 0].position;
        return Corner{m_marks[i].position + LeftOf(along) * (side * width * strength(i) / 2),
                      {strength(i), (1 + side) / 2}};
    };
    for (size_t i = 1; i < m_marks.size(); ++i) {
        const Paint paint{.tint = color.WithAlpha(color.a * strength(i)), .additive = additive};
        // A tapering piece is no parallelogram, so one four-cornered shape could not show it.
        list.DrawTriangle(*m_picture, {}, {edge(i - 1, -1), edge(i - 1, 1), edge(i, 1)}, paint);
        list.DrawTriangle(*m_picture, {}, {edge(i, 1), edge(i, -1), edge(i - 1, -1)}, paint);
    }
}

} // namespace kivra
