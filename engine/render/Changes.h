#pragma once

#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

/// Where, in pixels of the target, the picture `now` may differ from `before`: no area when they are the same picture,
/// the whole target when they cannot be compared, and otherwise at most `mostAreas` rectangles around every piece that
/// came, went or changed. Outside them each pixel is covered by the same triangles in the same order, so it is the
/// same.
std::vector<PixelRect> ChangedAreas(const DrawList& before, const DrawList& now, int mostAreas = 6);

} // namespace engine
