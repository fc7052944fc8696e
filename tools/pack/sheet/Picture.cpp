/*
 * Makes, crops and aligns pictures while keeping texels and sheet area in step: cuts are rounded
 * to whole texels first, and the area is then worked out from the rounded edges.
 */
#include "tools/pack/sheet/Picture.h"

#include <algorithm>

namespace pack {

Picture Picture::Blank(const Box& area, float density)
{
    // Even an area that rounds to no texels gets one, since ToSheet and Painter::Draw divide by
    // this size.
    const glm::ivec2 size = glm::max(glm::round(area.Size() * density), 1.f);
    return {{size.x, size.y}, area};
}

bool Picture::IsOpaque() const
{
    return std::ranges::all_of(texels.cells, [](Texel texel) { return texel.a == 255; });
}

Picture Picture::Part(const Box& part) const
{
    const Point density = Point(texels.width, texels.height) / area.Size();
    const glm::ivec2 from = glm::round((part.min - area.min) * density);
    const glm::ivec2 to = glm::round((part.max - area.min) * density);
    return {texels.Part(from.x, from.y, to.x - from.x, to.y - from.y), {ToSheet(from), ToSheet(to)}};
}

Picture Picture::Trimmed() const
{
    const auto isInk = [](Texel texel) { return texel.a > 0; };
    // Starts inside out and stays so if no row has ink.
    Box ink{Point(texels.width, texels.height), Point(0)};
    for (int y = 0; y < texels.height; ++y) {
        const Texel* row = &texels.At(0, y);
        const Texel* first = std::find_if(row, row + texels.width, isInk);
        const Texel* end = row + texels.width;
        while (end > first && !isInk(end[-1]))
            --end;
        if (end > first)
            ink = ink.Joined({Point(first - row, y), Point(end - row, y + 1)});
    }
    return ink.IsEmpty() ? Picture{} : Part({ToSheet(ink.min), ToSheet(ink.max)});
}

Box OnTexels(const Box& area, float density)
{
    // Keeps rounding errors from adding a texel: a right edge at 10.004 texels ends at 10, not 11.
    constexpr float slack = 0.01f;
    return {glm::floor(area.min * density + slack) / density, glm::ceil(area.max * density - slack) / density};
}

} // namespace pack
