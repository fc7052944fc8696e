#pragma once

#include "tools/pack/sheet/Svg.h"

namespace pack {

/// The points along the path, polygon, polyline or line with this id, in the sheet's coordinates. Curves become short
/// straight steps; a closed shape does not repeat its first point.
Polygon PointsAlong(const Svg& svg, const std::string& id, const Where& askedAt);

} // namespace pack
