#pragma once

#include "tools/pack/sheet/Sprite.h"
#include "tools/pack/sheet/Svg.h"

namespace pack {

/// Cuts a sheet into its sprites and markers, in drawing order. `zoom` multiplies every density.
std::vector<Sprite> CutSheet(const Svg& svg, float zoom = 1);

/// 1 for "hint", 2 for "hint2" and so on; 0 for any other name.
int HintFrameNumber(const std::string& name);

} // namespace pack
