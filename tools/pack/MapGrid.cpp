/*
 * Splits a text into rows of equal width and hands out rectangles of equal characters, blanking
 * each one so that its cells are not taken twice.
 */
#include "tools/pack/MapGrid.h"

namespace kivra {

MapGrid::MapGrid(std::string_view text)
{
    size_t width = 0;
    while (!text.empty()) {
        const size_t length = m_rows.emplace_back(text.substr(0, text.find('\n'))).size();
        width = std::max(width, length);
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    // Short rows are padded, so each row can be indexed up to Width().
    for (std::string& row : m_rows)
        row.resize(width, ' ');
}

char MapGrid::At(int column, int row) const
{
    if (column >= Width() || row >= Height())
        return 0;
    const char symbol = m_rows[row][column];
    return symbol == '.' || symbol == ' ' ? 0 : symbol;
}

MapGrid::Run MapGrid::Take(int column, int row, bool across, bool down)
{
    // The cell must be occupied: the search to the right ends because an empty or outside cell
    // gives 0, which differs from the symbol.
    Run run{At(column, row), column, row};
    while (across && At(column + run.width, row) == run.symbol)
        ++run.width;
    const std::string line(run.width, run.symbol);
    while (down && row + run.height < Height() && m_rows[row + run.height].compare(column, run.width, line) == 0)
        ++run.height;
    for (int y = row; y < row + run.height; ++y)
        m_rows[y].replace(column, run.width, run.width, ' ');
    return run;
}

} // namespace kivra
