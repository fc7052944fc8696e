#pragma once

#include "tools/pack/sheet/Picture.h"

namespace pack {

/// One piece of a pattern that covers a picture.
struct PatternPiece {
    Polygon edge;
    Point pivot;
};
/// Pieces in reading order.
using Pattern = std::vector<PatternPiece>;

Pattern TilePattern(const Box& box, int columns, int rows);
/// Interlocking pieces, each turning about the middle of its cell.
Pattern JigsawPattern(const Box& box, int columns, int rows, unsigned seed);
/// Pieces with cracked edges that share the picture's ink about evenly.
Pattern ShardPattern(const Picture& picture, int count, unsigned seed);

} // namespace pack
