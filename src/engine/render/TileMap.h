#pragma once

#include "engine/render/Drawable.h"

namespace kivra {

/// The pictures of one kind of ground. Every list holds variants, picked by the cell's place.
struct TileSet {
    static void Describe(Schema<TileSet>& schema);

    /// Three by three tiles: a block of ground with all its edges and outer corners.
    PictureRef block;
    /// One tile: ground around a point-sized hole in the middle, which gives the four inner corners.
    PictureRef hollow;
    /// Drawn over some of the cells that have ground all around.
    std::vector<PictureRef> details;
    /// Stood on some of the cells that are open above.
    std::vector<PictureRef> plants;
};

/// A grid of ground whose edges follow its shape. Cell (x, y) covers the local square from (x, y) to (x + 1, y + 1).
class TileMap final : public Drawable {
public:
    static void Describe(Schema<TileMap>& schema);

    TileMap() { sortingLayer = SortingLayer::Ground; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    int Width() const;
    int Height() const { return static_cast<int>(rows.size()); }
    /// Whether the cell holds ground; y counts up from the bottom row. False outside the map.
    bool IsSolid(int x, int y) const
    {
        if (x < 0 || y < 0 || y >= Height())
            return false;
        const std::string& row = rows[rows.size() - 1 - y];
        return x < static_cast<int>(row.size()) && row[x] != '.' && row[x] != ' ';
    }

    /// Top row first; any character but '.' and ' ' is ground.
    std::vector<std::string> rows;
    Color color{1, 1, 1, 1};
    /// The ground seems to go on above the top row, as it always does at the sides and below.
    bool buried = false;

private:
    bool LooksSolid(int x, int y, int width) const;
    void DrawCell(DrawList& list, const Affine& pose, int x, int y, int width) const;
    void Decorate(DrawList& list, const Affine& pose, int x, int y, int width) const;

    TileSet m_tiles;
};

} // namespace kivra
