#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace kivra {

/// The pieces that make up a collider, in its object's local space.
struct Outline {
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius = 0;
    };

    /// The radii of circles around the origin.
    std::vector<float> circles;
    /// The sizes of capsules around the origin: upright or lying, whichever side is longer once scaled.
    std::vector<Vec2> capsules;
    /// Concave ones too, in either winding.
    std::vector<std::vector<Vec2>> polygons;
    std::vector<Segment> segments;
    /// Seamless borders with the inside on their left. If there are any, bodies slide on them instead of on the pieces.
    std::vector<std::vector<Vec2>> borders;

    void AddBox(Vec2 min, Vec2 max) { polygons.push_back({min, {max.x, min.y}, max, {min.x, max.y}}); }
};

} // namespace kivra
