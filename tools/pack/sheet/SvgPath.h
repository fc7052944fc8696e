#pragma once

#include "tools/pack/sheet/Svg.h"

namespace pack {

/// The points along the path, polygon, polyline or line with this id, in the sheet's coordinates. Curves become short
/// straight steps; a closed shape does not repeat its first point. With a spacing, the points instead lie evenly along
/// the whole length, the first at its start and, unless it is closed, the last at its end, as near that spacing apart
/// as a whole number of steps allows.
Polygon PointsAlong(const Svg& svg, const std::string& id, const Where& askedAt, float spacing = 0);

} // namespace pack
