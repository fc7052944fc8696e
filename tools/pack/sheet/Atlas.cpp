/*
 * Sorts sprites into those that get a page of their own and those that share, and packs the latter
 * by height, tallest first. Shared pages are filled one after another against a skyline, each
 * taking what fits and leaving the rest for the next. The finished pages point to the caller's
 * sprites, which must outlive them.
 */
#include "tools/pack/sheet/Atlas.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace pack {
namespace {

/// Sprites are laid out in blocks of this many texels with a clear block all round, so that no two of them mix in the
/// first three mip levels.
constexpr int block = 8;
constexpr int pageBlocks = 2048 / block;
constexpr int largestShared = 1400;
constexpr int largestSharedOpaque = 600;

bool NeedsOwnPage(const Sprite& sprite)
{
    // The limit on the longer side also guarantees that a shared sprite, margins included, is at
    // most 256 blocks wide and high, so it always fits on an empty page.
    const Grid<Texel>& texels = sprite.picture.texels;
    const auto exceeds = [&](int side) { return texels.width * texels.height > side * side; };
    return sprite.shape.repeats || sprite.shape.standsAlone || exceeds(largestShared) ||
           std::max(texels.width, texels.height) > (pageBlocks - 2) * block ||
           (exceeds(largestSharedOpaque) && sprite.picture.IsOpaque());
}

glm::ivec2 BlocksOf(const Sprite& sprite)
{
    // Rounds up to whole blocks and adds one on each side: 100 texels take 13 + 2 = 15 blocks.
    return (glm::ivec2(sprite.picture.texels.width, sprite.picture.texels.height) + block - 1) / block + 2;
}

void Paste(AtlasPage& page, const AtlasPage::Slot& slot)
{
    const Grid<Texel>& from = slot.sprite->picture.texels;
    for (int y = 0; y < from.height; ++y)
        std::copy_n(&from.At(0, y), from.width, &page.texels.At(slot.corner.x, slot.corner.y + y));
}

/// Takes as many of the waiting sprites as fit, putting each where the skyline is lowest.
AtlasPage FillPage(std::vector<const Sprite*>& waiting)
{
    int area = 0, widest = 0;
    for (const Sprite* sprite : waiting) {
        const glm::ivec2 size = BlocksOf(*sprite);
        area += size.x * size.y;
        widest = std::max(widest, size.x);
    }
    // Aims at a roughly square page with some slack, but never narrower than the widest sprite.
    // Ten sprites of 15 by 15 blocks give 59 columns.
    std::vector<int> skyline(std::clamp(int(std::sqrt(area) * 1.25), widest, pageBlocks));

    AtlasPage page;
    glm::ivec2 used{0};
    std::vector<const Sprite*> left;
    for (const Sprite* sprite : waiting) {
        const glm::ivec2 size = BlocksOf(*sprite);
        glm::ivec2 best{0, pageBlocks};
        // A sprite rests on the highest column beneath it. Only a strictly lower spot replaces the
        // best, so ties go to the left.
        for (int x = 0; x + size.x <= std::ssize(skyline); ++x)
            if (const int y = std::ranges::max(std::span(skyline).subspan(x, size.x)); y < best.y)
                best = {x, y};
        if (best.y + size.y > pageBlocks) {
            left.push_back(sprite);
            continue;
        }
        std::fill_n(skyline.begin() + best.x, size.x, best.y + size.y);
        used = glm::max(used, best + size);
        page.slots.push_back({sprite, (best + 1) * block});
    }
    waiting = std::move(left);
    // The page is cropped to what was used, so its size is known, and texels can be copied, only
    // now.
    page.texels = {used.x * block, used.y * block};
    for (const AtlasPage::Slot& slot : page.slots)
        Paste(page, slot);
    return page;
}

} // namespace

std::vector<AtlasPage> BuildAtlas(const std::vector<Sprite>& sprites)
{
    std::vector<AtlasPage> pages;
    std::vector<const Sprite*> waiting;
    for (const Sprite& sprite : sprites) {
        if (sprite.shape.isMarker)
            continue;
        if (NeedsOwnPage(sprite))
            pages.push_back({sprite.picture.texels, {{&sprite, {0, 0}}}});
        else
            waiting.push_back(&sprite);
    }
    std::ranges::stable_sort(waiting, std::greater(), [](const Sprite* sprite) { return BlocksOf(*sprite).y; });
    // Ends because every call places at least the first waiting sprite.
    while (!waiting.empty())
        pages.push_back(FillPage(waiting));
    return pages;
}

} // namespace pack
