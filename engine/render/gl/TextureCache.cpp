#include "engine/render/gl/TextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Smaller levels would mix the neighbouring sprites of a sheet.
constexpr int maxLevels = 4;

void Upload(const Texel* texels, int rowLength, PixelRect area)
{
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels + area.y * rowLength + area.x);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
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

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture)
{
    auto found = copies.find(texture);
    if (found == copies.end()) {
        copies.emplace(texture, Create(*texture));
    } else {
        glBindTexture(GL_TEXTURE_2D, found->second.name);
        if (found->second.revision != texture->revision)
            Update(*texture, found->second);
    }
    texture->changed = {};
    texture->cleanRevision = texture->revision;
}

void TextureCache::DropUnused()
{
    std::erase_if(copies, [](const auto& entry) {
        if (entry.first.expired())
            glDeleteTextures(1, &entry.second.name);
        return entry.first.expired();
    });
}

TextureCache::Copy TextureCache::Create(const Texture& texture)
{
    // A picture that is written to goes without mipmaps: they would have to be made again after every stroke.
    const int possibleLevels = std::bit_width(unsigned(std::max(texture.width, texture.height)));
    const int levels = texture.source ? std::min(maxLevels, possibleLevels) : 1;
    const Copy copy{CreateGlTexture(GL_RGBA8, texture.width, texture.height, levels), texture.revision, levels > 1};
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    Upload(texture.Borrow().get(), texture.width, {0, 0, texture.width, texture.height});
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
