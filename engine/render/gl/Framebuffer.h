#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture on the graphics card that can be drawn into.
class Framebuffer {
public:
    Framebuffer(glm::ivec2 size, bool hasDepth);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    unsigned Name() const { return name; }
    unsigned ColorTexture() const { return color; }
    glm::ivec2 Size() const { return size; }
    TexturePtr Read() const;

private:
    glm::ivec2 size;
    unsigned name = 0;
    unsigned color = 0;
    unsigned depth = 0;
};

} // namespace engine
