#include "engine/render/TileMap.h"

namespace kivra {
namespace {

/// One cell in this many gets a detail, or a plant.
constexpr uint32_t kDetailRarity = 11;
constexpr uint32_t kPlantRarity = 3;

/// A number that depends on the cell alone, so that a map always looks the same.
uint32_t Scatter(int x, int y)
{
    uint32_t hash = static_cast<uint32_t>(x) * 0x9e3779b1 + static_cast<uint32_t>(y) * 0x85ebca6b;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6d;
    return hash ^ hash >> 13;
}

/// Which sixth of the block picture, along one axis, shows the low (0) or high (1) half of a cell.
float BlockSixth(int half, bool groundBeyond)
{
    return static_cast<float>(groundBeyond ? 2 + half : 5 * half);
}

Rect Square(Vec2 corner, float side)
{
    return {corner, corner + Vec2{side, side}};
}

} // namespace

REGISTER_COMPONENT(TileMap);

void TileSet::Describe(Schema<TileSet>& schema)
{
    FIELD(block);
    FIELD(hollow);
    FIELD(details);
    FIELD(plants);
}

void TileMap::Describe(Schema<TileMap>& schema)
{
    schema.Base<Drawable>();
    FIELD(rows);
    FIELD(color);
    FIELD(buried);
    schema.Field("tiles", &TileMap::m_tiles);
}

int TileMap::Width() const
{
    size_t width = 0;
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    return static_cast<int>(width);
}

Rect TileMap::Bounds() const
{
    return Object().Pose().Bounds({{0, 0}, Vec2(Width(), Height())});
}

void TileMap::Draw(DrawList& list)
{
    const Affine& pose = Object().Pose();
    const std::optional<Affine> toLocal = pose.Inverse();
    if (!toLocal || !m_tiles.block)
        return;
    const int width = Width();
    // One row more at the bottom: its plants reach into view.
    const Rect seen = toLocal->Bounds(list.View());
    const int left = std::max(FloorToInt(seen.min.x), 0), right = std::min(CeilToInt(seen.max.x), width);
    const int bottom = std::max(FloorToInt(seen.min.y - 1), 0), top = std::min(CeilToInt(seen.max.y), Height());
    for (const auto pass : {&TileMap::DrawCell, &TileMap::Decorate}) {
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                if (IsSolid(x, y))
                    (this->*pass)(list, pose, x, y, width);
            }
        }
    }
}

/// Ground that touches the sides or the bottom of the map seems to go on beyond them.
bool TileMap::LooksSolid(int x, int y, int width) const
{
    return IsSolid(std::clamp(x, 0, width - 1), std::max(buried ? std::min(y, Height() - 1) : y, 0));
}

/// Each quarter of a cell takes its look from the three neighbours that it touches.
void TileMap::DrawCell(DrawList& list, const Affine& pose, int x, int y, int width) const
{
    for (const int row : {0, 1}) {
        for (const int column : {0, 1}) {
            const int besideX = x + 2 * column - 1, besideY = y + 2 * row - 1;
            const bool across = LooksSolid(besideX, y, width), upOrDown = LooksSolid(x, besideY, width);
            const Rect quarter = Square(Vec2(x, y) + Vec2(column, row) / 2, 0.5f);
            if (across && upOrDown && m_tiles.hollow && !LooksSolid(besideX, besideY, width)) {
                list.DrawPart(*m_tiles.hollow, pose, quarter, Square(Vec2(1 - column, 1 - row) / 2, 0.5f),
                              {.tint = color});
            } else {
                const Vec2 sixths{BlockSixth(column, across), BlockSixth(row, upOrDown)};
                list.DrawPart(*m_tiles.block, pose, quarter, Square(sixths / 6, 1.0f / 6), {.tint = color});
            }
        }
    }
}

void TileMap::Decorate(DrawList& list, const Affine& pose, int x, int y, int width) const
{
    const auto place = [&](const std::vector<PictureRef>& pictures, uint32_t rarity, float height) {
        const uint32_t luck = Scatter(x, y);
        if (pictures.empty() || luck % rarity != 0)
            return;
        if (const PictureRef& picture = pictures[luck / rarity % pictures.size()])
            list.Draw(*picture, pose * Affine::From({x + 0.5f, y + height}), {.tint = color});
    };
    if (!IsSolid(x, y + 1))
        place(m_tiles.plants, kPlantRarity, 1);
    else if (LooksSolid(x - 1, y, width) && LooksSolid(x + 1, y, width) && LooksSolid(x, y - 1, width))
        place(m_tiles.details, kDetailRarity, 0.5f);
}

} // namespace kivra
