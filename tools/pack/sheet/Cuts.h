#pragma once

#include "tools/pack/sheet/Svg.h"

namespace pack {

/// A piece of a picture, and the element whose attributes describe it.
struct Piece {
    std::string name;
    const SvgElement* element;
    Picture picture;
    std::optional<Point> pivot;
};

/// The pieces that a group with data-cut yields.
std::vector<Piece> CutPieces(const Svg& svg, const SvgElement& group, float density);

} // namespace pack
