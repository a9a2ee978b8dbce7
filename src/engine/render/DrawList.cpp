/*
 * Turns drawing calls in world units into a list of shapes in screen pixels, each with its own
 * texture, tint and clip. The calls build corners that Place converts at once with the current
 * view and clip, so a later change of either leaves earlier shapes alone. Shapes that would not
 * show are dropped before a texture is chosen for them, and the rest are appended in call order.
 * Begin must come first: it sets the size, the outermost clip and a view that matches the screen.
 */
#include "engine/render/DrawList.h"

namespace kivra {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};
/// Twice the area, in square pixels, below which a shape is not worth drawing.
constexpr float kSmallestArea = 1e-3f;
constexpr float kMostTiles = 10000;

/// The four cuts along one axis of a sliced picture: where they fall in the area and in the picture.
struct Cuts {
    // Borders keep their size in units unless the area is too short, and then shrink to share it.
    // With borders of 10 and 10 pixels at 0.1 units each, an area from 0 to 4 is cut at 0, 1, 3,
    // 4. From 0 to 1 the scale drops to 0.05, the cuts are 0, 0.5, 0.5, 1, and the middle
    // vanishes. An area that runs backwards gives the scale a negative sign, so the cuts still go
    // inwards.
    Cuts(float from, float to, float lowBorder, float highBorder, float pixels, float unitsPerPixel)
    {
        const float borders = lowBorder + highBorder;
        const float scale =
            std::copysign(borders > 0 ? std::min(unitsPerPixel, std::abs(to - from) / borders) : 0, to - from);
        area = {from, from + lowBorder * scale, to - highBorder * scale, to};
        uv = {0, lowBorder / pixels, 1 - highBorder / pixels, 1};
    }

    std::array<float, 4> area, uv;
};

} // namespace

void DrawList::Begin(int width, int height, Color background)
{
    m_width = width;
    m_height = height;
    m_background = background;
    m_clips.assign(1, Rect{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}});
    m_shapes.clear();
    look = {};
    // Until another view is set, one world unit is one pixel, with the origin at the bottom left.
    LookAt(m_clips.front());
}

void DrawList::LookAt(const Rect& view)
{
    m_view = view;
}

float DrawList::PixelsPerUnit(const Affine& pose) const
{
    // The longer of the two transformed axes counts, so an uneven scale is measured by its larger
    // side.
    const float scale = std::max(pose.Direction({1, 0}).Length(), pose.Direction({0, 1}).Length());
    return scale * m_height / m_view.Size().y;
}

void DrawList::Draw(const Picture& picture, const Affine& pose, const Paint& paint)
{
    Draw(picture, pose, picture.Area(), paint);
}

void DrawList::Draw(const Picture& picture, const Affine& pose, const Rect& area, const Paint& paint)
{
    DrawPart(picture, pose, area, kWhole, paint);
}

void DrawList::DrawPart(const Picture& picture, const Affine& pose, const Rect& area, const Rect& part,
                        const Paint& paint)
{
    Add(PlaceQuad(pose, area, part), picture, paint);
}

void DrawList::DrawSliced(const Picture& picture, const Affine& pose, const Rect& area, float unitsPerPixel,
                          const Paint& paint)
{
    const Picture::Border& border = picture.Borders();
    const Cuts x(area.min.x, area.max.x, border.left, border.right, picture.PixelSize().x, unitsPerPixel);
    const Cuts y(area.min.y, area.max.y, border.bottom, border.top, picture.PixelSize().y, unitsPerPixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Shape shape = PlaceQuad(pose, {{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}},
                                    {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
            // Add with a texture does not test the shape, so cells left empty by a missing border
            // are dropped here. The zoom passed on is in screen pixels per picture pixel.
            if (Shows(shape, paint))
                Add(std::move(shape), picture.Pixels(PixelsPerUnit(pose) * unitsPerPixel), paint);
        }
    }
}

void DrawList::DrawTiled(const Picture& picture, const Affine& pose, const Rect& area, Vec2 tileSize, Vec2 scroll,
                         const Paint& paint)
{
    // Measured in tiles.
    const Vec2 start{scroll.x - std::floor(scroll.x), scroll.y - std::floor(scroll.y)};
    // Starts within the first tile, whatever the scroll: -0.25 becomes 0.75. An area 3 wide with
    // tiles of 2 and a scroll of 0.25 covers 0.25 to 1.75, which is the last three quarters of
    // tile 0 and the first three of tile 1.
    const Rect covered{start, start + Vec2{area.Size().x / tileSize.x, area.Size().y / tileSize.y}};
    // Written as a negation so that NaN fails it too. Tile sizes of zero or less end here, as do
    // areas that would take too many tiles.
    if (!(covered.max.x > start.x && covered.max.y > start.y &&
          std::ceil(covered.max.x) * std::ceil(covered.max.y) < kMostTiles))
        return;
    const auto local = [&](Vec2 tiles) {
        return area.min + Vec2{(tiles.x - start.x) * tileSize.x, (tiles.y - start.y) * tileSize.y};
    };
    for (Vec2 tile; tile.y < covered.max.y; ++tile.y) {
        for (tile.x = 0; tile.x < covered.max.x; ++tile.x) {
            const Rect piece = covered.Intersection({tile, tile + Vec2{1, 1}});
            // Tiles at the rim are cut, and their part of the picture is cut by the same amount,
            // so nothing is squeezed.
            DrawPart(picture, pose, {local(piece.min), local(piece.max)}, {piece.min - tile, piece.max - tile}, paint);
        }
    }
}

void DrawList::DrawTriangle(const Picture& picture, const Affine& pose, const std::array<Corner, 3>& corners,
                            const Paint& paint)
{
    Add(Place(pose, corners), picture, paint);
}

void DrawList::DrawTexture(const std::shared_ptr<const Texture>& texture, const Affine& pose, const Rect& area,
                           const Paint& paint)
{
    if (Shape shape = PlaceQuad(pose, area, kWhole); Shows(shape, paint))
        Add(std::move(shape), texture, paint);
}

void DrawList::FillRect(const Affine& pose, const Rect& area, Color color)
{
    DrawTexture(Texture::White(), pose, area, {.tint = color});
}

void DrawList::FillTriangle(const Affine& pose, Vec2 a, Vec2 b, Vec2 c, Color color)
{
    const Paint paint{.tint = color};
    if (Shape shape = Place(pose, std::array{Corner{a}, Corner{b}, Corner{c}}); Shows(shape, paint))
        Add(std::move(shape), Texture::White(), paint);
}

void DrawList::PushClip(const Rect& worldArea)
{
    // The y axis turns over on the way to the screen, so the corners are sorted again.
    // Intersecting with the clip below means that a nested clip can narrow the area but not widen
    // it.
    const Vec2 a = ToScreen(worldArea.min), b = ToScreen(worldArea.max);
    m_clips.push_back(m_clips.back().Intersection(
        {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}}));
}

void DrawList::PopClip()
{
    // Needs a PushClip to match: the clip from Begin has to stay, because Place reads the last
    // one.
    m_clips.pop_back();
}

Vec2 DrawList::ToScreen(Vec2 world) const
{
    const Vec2 size = m_view.Size();
    // World y points up and screen y down. In a view from 0 to 10 on a screen 1080 high, 10 lands
    // at 0 and 0 at 1080.
    return {(world.x - m_view.min.x) * m_width / size.x, (m_view.max.y - world.y) * m_height / size.y};
}

DrawList::Shape DrawList::Place(const Affine& pose, std::span<const Corner> corners) const
{
    Shape shape{.cornerCount = static_cast<int>(corners.size()), .clip = m_clips.back()};
    std::ranges::transform(corners, shape.corners.begin(), [&](const Corner& corner) {
        // The vertical picture coordinate is turned over as well, from counting upwards to
        // counting downwards.
        return Corner{ToScreen(pose.Point(corner.position)), {corner.uv.x, 1 - corner.uv.y}};
    });
    return shape;
}

DrawList::Shape DrawList::PlaceQuad(const Affine& pose, const Rect& area, const Rect& part) const
{
    // The corners go around the rectangle, so the first three span it and neighbours in the list
    // share a side. Shows and the zoom in Add rely on that.
    return Place(pose,
                 std::array{Corner{area.min, part.min}, Corner{{area.max.x, area.min.y}, {part.max.x, part.min.y}},
                            Corner{area.max, part.max}, Corner{{area.min.x, area.max.y}, {part.min.x, part.max.y}}});
}

bool DrawList::Shows(const Shape& shape, const Paint& paint) const
{
    const Vec2 first = shape.corners[0].position;
    const Vec2 ab = shape.corners[1].position - first, ac = shape.corners[2].position - first;
    // Twice the area of the first triangle. An affine pose keeps a rectangle a parallelogram, so
    // this triangle is flat exactly when the whole quad is.
    const float area = std::abs(ab.x * ac.y - ab.y * ac.x);
    // The negated test also turns away NaN, and the last condition infinity.
    if (!(paint.tint.a > 0 && area > kSmallestArea && std::isfinite(area)))
        return false;
    // Compares bounding boxes, so a slanted shape may pass although it misses the clip. One that
    // merely touches the clip's edge has no size in common with it and is dropped.
    Rect box{first, first};
    for (int i = 1; i < shape.cornerCount; ++i)
        box = box.Union({shape.corners[i].position, shape.corners[i].position});
    const Vec2 seen = box.Intersection(shape.clip).Size();
    return seen.x > 0 && seen.y > 0;
}

void DrawList::Add(Shape shape, const Picture& picture, const Paint& paint)
{
    if (!Shows(shape, paint))
        return;
    // Screen pixels per picture pixel along one side: 64 picture pixels across 128 on screen give
    // 2. The lower limit avoids a division by zero where both corners share a picture point.
    const auto zoomAlong = [&](const Corner& from, const Corner& to) {
        const Vec2 span{(to.uv.x - from.uv.x) * picture.PixelSize().x, (to.uv.y - from.uv.y) * picture.PixelSize().y};
        return (to.position - from.position).Length() / std::max(span.Length(), 1e-3f);
    };
    // The larger zoom of two sides decides, so a picture stretched by 2 across and 1 upwards asks
    // for 2.
    const float zoom =
        std::max(zoomAlong(shape.corners[0], shape.corners[1]), zoomAlong(shape.corners[1], shape.corners[2]));
    Add(std::move(shape), picture.Pixels(zoom), paint);
}

// Appends without testing, so callers check Shows first.
void DrawList::Add(Shape shape, const std::shared_ptr<const Texture>& texture, const Paint& paint)
{
    shape.texture = paint.grey || look.grey ? texture->Greyed() : texture;
    shape.tint = paint.tint.WithAlpha(paint.tint.a * look.opacity);
    shape.additive = paint.additive;
    m_shapes.push_back(shape);
    // The fill is a second shape right after the first, with the same corners and clip. Its alpha
    // is multiplied by those of the tint and the look, so it fades with the picture: 0.5 with a
    // tint of 0.5 at full opacity gives 0.25.
    if (paint.fill.a > 0) {
        shape.texture = texture->Silhouette();
        shape.tint = paint.fill;
        shape.tint.a *= paint.tint.a * look.opacity;
        m_shapes.push_back(std::move(shape));
    }
}

} // namespace kivra
