/*
 * Ties an RGBA8 texture, and a depth buffer on request, into a target to draw into, and copies its
 * pixels back into a Texture; all of it needs a current GL context, and construction and Read
 * leave the framebuffer bound.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/render/gl/TextureCache.h"

#include <GLES3/gl3.h>

namespace engine {

Framebuffer::Framebuffer(glm::ivec2 size, bool hasDepth) : size(size), color(CreateGlTexture(GL_RGBA8, size.x, size.y))
{
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (hasDepth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &name);
    // Without a depth buffer the name is still 0, which GL ignores.
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &color);
}

TexturePtr Framebuffer::Read() const
{
    std::vector<Texel> texels(size.x * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return std::make_shared<Texture>(size.x, size.y, std::move(texels));
}

} // namespace engine
