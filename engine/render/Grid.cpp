/*
 * Makes two triangles per cell, and none with fewer than two columns or rows.
 */
#include "engine/render/Grid.h"

namespace engine {

std::vector<std::uint32_t> GridIndices(int columns, int rows)
{
    std::vector<std::uint32_t> indices;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 3 columns, the first cell gives 0 1 4 and 0 4 3.
            const std::uint32_t below = row * columns + column, above = below + columns;
            indices.insert(indices.end(), {below, below + 1, above + 1, below, above + 1, above});
        }
    }
    return indices;
}

} // namespace engine
