#pragma once

#include "tools/pack/sheet/Picture.h"

#include <memory>

using cairo_t = struct _cairo;

namespace pack {

/// A cairo context that draws into a picture in the sheet's coordinates.
class Painter {
public:
    explicit Painter(Picture& target);

    operator cairo_t*() const { return context.get(); }
    /// Adds a closed polygon to the path.
    void Trace(const Polygon& polygon);
    /// Draws a picture over its area.
    void Draw(const Picture& picture);

private:
    std::shared_ptr<cairo_t> context;
};

} // namespace pack
