/*
 * Fills each page row by row, a row being as high as its tallest picture.
 */
#include "engine/render/GlyphPages.h"

#include <algorithm>

namespace engine {

PixelRect GlyphPages::Add(int width, int height, const Texel* texels)
{
    if (next.x + width > pageSize) {
        next = {0, next.y + rowHeight};
        rowHeight = 0;
    }
    // Tested after the row break, since the new row may not fit either. A picture must not exceed
    // a page.
    if (!page || next.y + height > pageSize) {
        page = std::make_shared<Texture>(pageSize, pageSize);
        ++pageCount;
        next = {0, 0};
        rowHeight = 0;
    }
    const PixelRect area{next.x, next.y, width, height};
    page->Write(area, texels);
    next.x += width;
    rowHeight = std::max(rowHeight, height);
    return area;
}

} // namespace engine
