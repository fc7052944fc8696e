#include "engine/render/gl/TextureCache.h"

#include "engine/core/Screen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

// Smaller levels would mix the neighbouring sprites of a sheet.
constexpr int maxLevels = 4;
/// Smaller pictures keep their finest level in every window.
constexpr int halvedFrom = 1024;

void Upload(const Texel* texels, int rowLength, PixelRect area)
{
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels + area.y * rowLength + area.x);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

/// Each texel is the mean of four.
std::vector<Texel> Halved(const Texel* texels, int width, int height)
{
    std::vector<Texel> half(width / 2 * (height / 2));
    Texel* out = half.data();
    for (int y = 0; y + 1 < height; y += 2) {
        for (const Texel *low = texels + y * width, *high = low + width, *end = high - 1; low < end;
             low += 2, high += 2) {
            // Two channels at a time, each with room for its sum.
            constexpr std::uint32_t lanes = 0x00FF00FF, rounding = 0x00020002;
            std::uint32_t even = rounding, odd = rounding;
            for (const Texel texel : {low[0], low[1], high[0], high[1]}) {
                even += std::bit_cast<std::uint32_t>(texel) & lanes;
                odd += std::bit_cast<std::uint32_t>(texel) >> 8 & lanes;
            }
            *out++ = std::bit_cast<Texel>((even >> 2 & lanes) | (odd >> 2 & lanes) << 8);
        }
    }
    return half;
}

} // namespace

unsigned CreateGlTexture(unsigned format, int width, int height, int levels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return name;
}

TextureCache::~TextureCache()
{
    for (const auto& [texture, copy] : copies)
        glDeleteTextures(1, &copy.name);
}

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture, int viewportHeight)
{
    const bool isHalved = IsShownHalved(*texture, viewportHeight);
    auto found = copies.find(texture);
    // A picture read back at full size leaves the backdrops at full size; the next small one halves them again.
    if (found != copies.end() && found->second.isHalved != isHalved) {
        glDeleteTextures(1, &found->second.name);
        copies.erase(std::exchange(found, copies.end()));
    }
    if (found == copies.end()) {
        found = copies.emplace(texture, Create(*texture, isHalved)).first;
    } else {
        glBindTexture(GL_TEXTURE_2D, found->second.name);
        if (found->second.revision != texture->revision)
            Update(*texture, found->second);
    }
    found->second.lastDrawn = drawing;
    texture->changed = {};
    texture->cleanRevision = texture->revision;
}

void TextureCache::DropUnused()
{
    ++drawing;
    // A page that is out of sight, such as the main page behind a level, gives its copies back until it shows again.
    std::erase_if(copies, [this](const auto& entry) {
        const bool isUnused = entry.first.expired() || drawing - entry.second.lastDrawn > keptDrawings;
        if (isUnused)
            glDeleteTextures(1, &entry.second.name);
        return isUnused;
    });
}

bool TextureCache::IsShownHalved(const Texture& texture, int viewportHeight)
{
    // Backdrops and sheets are most of the memory, and a window of half the logical size shows their finest mipmap
    // only where a sprite is drawn at well over its own size. Odd sizes would shift the texels of a sheet.
    const bool isLarge = std::max(texture.width, texture.height) >= halvedFrom;
    const bool halves = texture.source && isLarge && texture.width % 2 == 0 && texture.height % 2 == 0;
    return halves && viewportHeight <= Screen::height / 2;
}

TextureCache::Copy TextureCache::Create(const Texture& texture, bool isHalved)
{
    const int halvings = isHalved ? 1 : 0;
    const PixelRect all{0, 0, texture.width >> halvings, texture.height >> halvings};
    // A picture that is written to goes without mipmaps: they would have to be made again after every stroke.
    const int possibleLevels = std::bit_width(unsigned(std::max(all.width, all.height)));
    const int levels = texture.source ? std::min(maxLevels - halvings, possibleLevels) : 1;
    const Copy copy{CreateGlTexture(GL_RGBA8, all.width, all.height, levels), texture.revision, levels > 1, isHalved};
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    if (isHalved) {
        const std::vector<Texel> half = Halved(texture.Borrow().get(), texture.width, texture.height);
        Upload(half.data(), all.width, all);
    } else {
        Upload(texture.Borrow().get(), all.width, all);
    }
    if (copy.hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    return copy;
}

void TextureCache::Update(const Texture& texture, Copy& copy)
{
    const bool inStep = copy.revision == texture.cleanRevision;
    Upload(texture.texels.data(), texture.width,
           inStep ? texture.changed : PixelRect{0, 0, texture.width, texture.height});
    if (copy.hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    copy.revision = texture.revision;
}

} // namespace engine
