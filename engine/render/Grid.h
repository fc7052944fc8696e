#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The triangles over a grid of vertices that are listed row by row.
std::vector<std::uint32_t> GridIndices(int columns, int rows);

} // namespace engine
