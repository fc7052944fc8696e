#pragma once

#include "tools/pack/sheet/Picture.h"

namespace pack {

/// The outer edges of a picture's silhouette in the sheet's coordinates, largest first, true to about `tolerance`
/// canvas units. Holes and specks are left out.
std::vector<Polygon> TraceOutline(const Picture& picture, float tolerance);

/// The picture's area with its empty corners cut off: at most eight points.
Polygon InkHull(const Picture& picture);

} // namespace pack
