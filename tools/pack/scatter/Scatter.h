#pragma once

#include "tools/pack/sheet/Geometry.h"

#include <optional>

namespace pack {

/// Something to be scattered.
struct ScatterItem {
    /// Around its pivot, y down.
    std::vector<Polygon> outline;
    /// It must lie wholly in one of these.
    std::vector<Box> trays;
    /// It may be turned by up to this many degrees either way.
    float tilt = 0;
};

struct ScatterPlace {
    Point pivot{0};
    /// Degrees counter-clockwise.
    float angle = 0;
};

/// Spreads the items evenly, in a shuffled order, so that none touches another or any of the boxes kept clear;
/// nothing if it finds no way. The same items, boxes and seed give the same places.
std::optional<std::vector<ScatterPlace>> Scatter(const std::vector<ScatterItem>& items, unsigned seed,
                                                 const std::vector<Box>& keptClear = {});

/// A point turned counter-clockwise, as seen on a sheet.
Point Turned(Point point, float degrees);

} // namespace pack
