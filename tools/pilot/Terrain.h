#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// What stands still in a level, as the pilot sees it: a raster of quarter cells that answers for any box at once.
class Terrain {
public:
    enum Kind { Solid, Plank, Hurtful, Deadly, KindCount };

    /// `moving` are left out: they are ridden, not planned over.
    Terrain(const SceneObject& level, const std::set<WeakRef>& moving);

    bool Touches(Kind kind, const Rect& box) const;
    /// The highest surface that something of this half width meets on its way down from `from` to the height `to`.
    std::optional<float> Floor(Vec2 from, float to, float halfWidth) const;
    bool operator==(const Terrain&) const = default;

    /// The solid colliders that can carry the hero, apart from tiles.
    static std::vector<Ref<Collider>> Surfaces(const SceneObject& level);
    /// Whether it belongs to something that travels, even if it rests now.
    static bool IsPlatform(const Collider& surface);

private:
    void Paint(Kind kind, const Rect& box);
    void Accumulate();
    int Count(Kind kind, int left, int bottom, int right, int top) const;

    int m_width = 0;
    int m_height = 0;
    /// Summed-area tables, one row and column larger than the raster.
    std::array<std::vector<int>, KindCount> m_sums;
};

} // namespace kivra
