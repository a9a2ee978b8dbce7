/*
 * Turns a set of grid cells into outlines. For solid ground, boxes fill the area and closed
 * borders run around it; ColliderProxy later indexes the filling and makes fixtures of the
 * borders. For one-way ground, runs of open tops become segments. The tracers lean on the sorted
 * order of the sets, which lets them start at the first element and work through what is left.
 */
#include "engine/physics/TileOutline.h"

#include <map>

namespace kivra {
namespace {

struct Corner {
    int x = 0;
    int y = 0;
    auto operator<=>(const Corner&) const = default;
};

/// Unit steps along the borders: from a corner, in a direction, with the solid cell on the left.
using Steps = std::set<std::pair<Corner, Corner>>;

Vec2 At(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Eats up its own copy of the cells. The lowest row's first run sets the width, and the box grows
// upward while whole rows fit. Cells (0, 0), (0, 1) and (1, 0) give a box two wide and one high,
// then a single cell on top.
void AddBoxes(TileCells left, Outline& outline)
{
    while (!left.empty()) {
        const int bottom = left.begin()->first;
        const int first = left.begin()->second;
        int end = first;
        while (left.contains({bottom, end}))
            ++end;
        const auto takeRow = [&](int row) {
            for (int x = first; x < end; ++x)
                if (!left.contains({row, x}))
                    return false;
            left.erase(left.find({row, first}), left.lower_bound({row, end}));
            return true;
        };
        int top = bottom;
        // The first call takes the run just measured, so every round removes cells and the loop
        // ends.
        while (takeRow(top))
            ++top;
        outline.AddBox(At(first, bottom), At(end, top));
    }
}

// A side shared by two solid cells yields no step, which is why no seams remain inside the ground.
Steps BorderSteps(const TileCells& cells)
{
    Steps steps;
    for (const auto& [y, x] : cells) {
        if (!cells.contains({y - 1, x}))
            steps.insert({{x, y}, {1, 0}});
        if (!cells.contains({y, x + 1}))
            steps.insert({{x + 1, y}, {0, 1}});
        if (!cells.contains({y + 1, x}))
            steps.insert({{x + 1, y + 1}, {-1, 0}});
        if (!cells.contains({y, x - 1}))
            steps.insert({{x, y + 1}, {0, -1}});
    }
    return steps;
}

/// Starts at the lowest step left, which always begins at a corner of its border.
std::vector<Vec2> TakeBorder(Steps& steps)
{
    auto [at, direction] = *steps.begin();
    const Corner start = at;
    std::vector<Vec2> corners{At(at.x, at.y)};
    while (true) {
        steps.erase({at, direction});
        at = {at.x + direction.x, at.y + direction.y};
        // The loop closes by itself; the start is not added a second time.
        if (at == start)
            return corners;
        // Going straight on adds no corner, so ten tiles in a row make one long edge.
        if (steps.contains({at, direction}))
            continue;
        // Left first, so that cells which touch only diagonally each keep their own corner.
        const Corner left{-direction.y, direction.x};
        direction = steps.contains({at, left}) ? left : Corner{-left.x, -left.y};
        corners.push_back(At(at.x, at.y));
    }
}

} // namespace

void TraceSolidTiles(const TileCells& cells, Outline& outline)
{
    AddBoxes(cells, outline);
    for (Steps steps = BorderSteps(cells); !steps.empty();)
        outline.borders.push_back(TakeBorder(steps));
}

void TraceTileTops(const TileCells& cells, Outline& outline)
{
    const auto isTop = [&](int y, int x) { return cells.contains({y, x}) && !cells.contains({y + 1, x}); };
    for (const auto& [y, x] : cells) {
        // A run is traced once, from its leftmost top: tops in columns 2 to 4 of row 0 give a
        // segment from (2, 1) to (5, 1).
        if (!isTop(y, x) || isTop(y, x - 1))
            continue;
        int end = x;
        while (isTop(y, end))
            ++end;
        outline.segments.push_back({At(x, y + 1), At(end, y + 1)});
    }
}

} // namespace kivra
