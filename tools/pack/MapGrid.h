#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The characters of a `map`, which are taken out of it in reading order.
class MapGrid {
public:
    /// A rectangle of equal characters. Rows count from the top.
    struct Run {
        char symbol;
        int column;
        int row;
        int width = 1;
        int height = 1;
    };

    explicit MapGrid(std::string_view text);

    int Width() const { return m_rows.empty() ? 0 : int(m_rows.front().size()); }
    int Height() const { return int(m_rows.size()); }
    /// 0 for a cell that is empty, taken, or outside the map.
    char At(int column, int row) const;
    /// Takes the cell and as many equal ones as the allowed directions reach, first to the right and then down.
    Run Take(int column, int row, bool across, bool down);

private:
    std::vector<std::string> m_rows;
};

} // namespace kivra
