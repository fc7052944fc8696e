#pragma once

#include "tools/pack/sheet/Picture.h"

namespace pack {

/// How much of each texel is covered, from 0 to 1.
using Mask = Grid<float>;

/// The body of what is drawn: glass counts in full, and a faint shadow or glow not at all.
Mask Silhouette(const Grid<Texel>& texels);

/// A soft copy, whose edges spread by about `radius` texels each way.
Mask Blurred(Mask mask, float radius);

/// Multiplies a picture by the alpha of another of its size.
void KeepCovered(Picture& picture, const Picture& cover);

/// Lays white (above 0) or the ink colour (below 0) over a texel, by that share. Its alpha stays.
Texel Lit(Texel texel, float light);

} // namespace pack
