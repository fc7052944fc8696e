#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Packs small pictures in rows onto a texture, and begins another texture when that is full.
class GlyphPages {
public:
    static constexpr int pageSize = 1024;

    /// Writes the picture onto the current page and says where.
    PixelRect Add(int width, int height, const Texel* texels);
    const TexturePtr& Page() const { return page; }
    int PageCount() const { return pageCount; }

private:
    TexturePtr page;
    int pageCount = 0;
    glm::ivec2 next{0};
    int rowHeight = 0;
};

} // namespace engine
