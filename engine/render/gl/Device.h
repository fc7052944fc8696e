#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/TextureCache.h"

#include <span>

namespace engine {

/// Carries out draw lists in the current OpenGL ES 3.0 context.
class Device {
public:
    Device();
    ~Device();

    /// Draws only those areas, in pixels of the target, or all of it. Returns the number of draw calls.
    int Draw(const DrawList& list, unsigned framebuffer, std::span<const PixelRect> areas = {});
    /// Copies the colours of one framebuffer of that size into another.
    static void Copy(unsigned from, unsigned to, glm::ivec2 size);
    /// Waits until everything is drawn.
    static void Finish();

private:
    /// Masks of one nesting level take turns in one picture.
    struct MaskLevel {
        std::unique_ptr<Framebuffer> picture;
        int holds = DrawState::noMask;
    };

    /// The area is in pixels of the viewport.
    void DrawBatches(const DrawList& list, const std::vector<DrawBatch>& batches, unsigned framebuffer, PixelRect area);
    unsigned MaskTexture(const DrawList& list, int index, PixelRect area);

    Programs programs;
    TextureCache textures;
    std::vector<MaskLevel> maskLevels;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int drawCalls = 0;
};

} // namespace engine
