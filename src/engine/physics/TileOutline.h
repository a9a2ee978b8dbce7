#pragma once

#include "engine/physics/Outline.h"

#include <set>
#include <utility>

namespace kivra {

/// Cells as (row, column): a cell covers the unit square up and to the right of (column, row).
using TileCells = std::set<std::pair<int, int>>;

/// Adds the cells as a few large boxes and the borders around them.
void TraceSolidTiles(const TileCells& cells, Outline& outline);
/// Adds one segment for each run of cells that is open to the sky.
void TraceTileTops(const TileCells& cells, Outline& outline);

} // namespace kivra
