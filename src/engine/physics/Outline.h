#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace kivra {

/// The pieces that make up a collider, in its object's local space.
struct Outline {
    struct Circle {
        Vec2 center;
        float radius = 0;
    };
    /// Upright or lying, whichever side of `size` is longer once scaled.
    struct Capsule {
        Vec2 center;
        Vec2 size;
    };
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius = 0;
    };

    std::vector<Circle> circles;
    std::vector<Capsule> capsules;
    /// Concave ones too, in either winding.
    std::vector<std::vector<Vec2>> polygons;
    std::vector<Segment> segments;
    /// Seamless borders with the inside on their left. If there are any, bodies slide on them instead of on the pieces.
    std::vector<std::vector<Vec2>> borders;

    void AddBox(Vec2 min, Vec2 max) { polygons.push_back({min, {max.x, min.y}, max, {min.x, max.y}}); }
};

} // namespace kivra
