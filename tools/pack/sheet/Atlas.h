#pragma once

#include "tools/pack/sheet/Sprite.h"

namespace pack {

/// One texture and the sprites on it.
struct AtlasPage {
    /// Where a sprite's top-left texel lies.
    struct Slot {
        const Sprite* sprite;
        glm::ivec2 corner;
    };

    Grid<Texel> texels;
    std::vector<Slot> slots;
};

/// Lays the sprites out on a few pages. Those that tile, stand alone, or are large get a page each.
std::vector<AtlasPage> BuildAtlas(const std::vector<Sprite>& sprites);

} // namespace pack
