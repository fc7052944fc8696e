#pragma once

#include "tools/pack/common/SourceError.h"
#include "tools/pack/sheet/Picture.h"

#include <array>

namespace pack {

/// All that is known of a sprite or a marker but its texels, in the sheet's coordinates.
struct SpriteShape {
    std::string name;
    int line = 0;
    /// The path by which code loads it; empty for a private one.
    std::string exportPath;
    Box area;
    Point pivot{0};
    /// Left, bottom, right, top.
    std::array<float, 4> border{};
    std::vector<Polygon> outline;
    bool isMarker = false;
    bool repeats = false;
    /// An icon or a hint, which is shown without the rest of its sheet.
    bool standsAlone = false;
    bool inPreview = true;
};

/// A sprite cut from a sheet. A marker has an empty picture.
struct Sprite {
    SpriteShape shape;
    Picture picture;
};

} // namespace pack
