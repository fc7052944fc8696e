/*
 * Replays a draw list through OpenGL: it uploads all vertices and indices once, then clears and
 * draws the batches for one area after another. A masked batch first has its mask drawn into the
 * picture of its nesting level, by the same DrawBatches, so masks within masks recurse. Scissor
 * rectangles limit both clears and draws; ClearTarget switches the test on, and it stays on until
 * Draw ends.
 */
#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>

#include <cstddef>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr Texel barColor{42, 37, 49, 255};
/// From this size on, a block comes straight from the system and goes back to it when freed.
constexpr int largeBlockBytes = 256 * 1024;

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

// Areas here count from the viewport's corner, but glScissor counts from the target's.
void Scissor(const DrawList& list, PixelRect area)
{
    glScissor(list.viewport.x + area.x, list.viewport.y + area.y, area.width, area.height);
}

void Clear(Texel color)
{
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The area is in pixels of the target.
void ClearTarget(const DrawList& list, PixelRect area)
{
    const PixelRect viewport = list.viewport;
    const bool hasBars = glm::ivec2(viewport.width, viewport.height) != list.targetSize;
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    if (list.usesDepth) {
        // glClear leaves the depth alone while its mask is off, as an earlier batch may have left
        // it.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The whole area takes the bar colour first, then the scissor shrinks to the viewport's part
    // of it for the background. An empty intersection has size 0, not a negative one, which
    // glScissor would reject.
    if (hasBars) {
        Clear(barColor);
        const PixelRect shown = area.Intersection(viewport);
        glScissor(shown.x, shown.y, shown.width, shown.height);
    }
    if (!list.covered)
        Clear(list.background);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // Integers are normalized, so a colour byte of 255 reaches the shader as 1. The offset refers
    // to the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawVertex), reinterpret_cast<void*>(offset));
}

} // namespace

Device::Device()
{
#ifdef __GLIBC__
    // The driver keeps textures and pictures in blocks of their own. Left to itself, the allocator soon serves such
    // blocks from the heap, which holds on to the pages of a level's textures after they are deleted.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // Bound first, because the vertex array records the index buffer and the attributes that
    // follow.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    DescribeAttribute(3, 4, GL_SHORT, offsetof(DrawVertex, surface));
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(DrawVertex, coverage));
}

Device::~Device()
{
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

int Device::Draw(const DrawList& list, unsigned framebuffer, std::span<const PixelRect> areas)
{
    drawCalls = 0;
    textures.DropUnused();

    // This brings the index buffer along; the GL_ARRAY_BUFFER binding is not part of a vertex
    // array and has to be made separately.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(DrawVertex), list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(std::uint32_t), list.indices.data(),
                 GL_STREAM_DRAW);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(list.viewport.x, list.viewport.y, list.viewport.width, list.viewport.height);
    glDisable(GL_DITHER);
    // Colours are already multiplied by alpha, so the source is not scaled again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    const PixelRect whole{0, 0, list.targetSize.x, list.targetSize.y};
    for (const PixelRect& area : areas.empty() ? std::span(&whole, 1) : areas) {
        // Masks are drawn only as far as the area reaches.
        for (MaskLevel& level : maskLevels)
            level.holds = DrawState::noMask;
        ClearTarget(list, area);
        // From target to viewport pixels: with the viewport at x = 100, an area at x = 150 starts
        // at 50.
        DrawBatches(list, list.batches, framebuffer,
                    {area.x - list.viewport.x, area.y - list.viewport.y, area.width, area.height});
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    return drawCalls;
}

void Device::Copy(unsigned from, unsigned to, glm::ivec2 size)
{
    // A scissor left on would clip the blit too.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

void Device::Finish()
{
    glFinish();
}

void Device::DrawBatches(const DrawList& list, const std::vector<DrawBatch>& batches, unsigned framebuffer,
                         PixelRect area)
{
    for (const auto& [state, firstIndex, indexCount] : batches) {
        const PixelRect scissor = state.scissor.Intersection(area);
        // Its texture is still bound, so that the copy is kept as long as the picture shows it.
        const GLuint mask =
            state.mask == DrawState::noMask || scissor.IsEmpty() ? 0 : MaskTexture(list, state.mask, area);
        // The state below is set for each batch, because drawing a mask leaves its own
        // framebuffer, scissor and blending behind.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glActiveTexture(GL_TEXTURE0 + Programs::maskUnit);
        glBindTexture(GL_TEXTURE_2D, mask);
        glActiveTexture(GL_TEXTURE0 + Programs::pictureUnit);
        if (state.texture)
            textures.Bind(state.texture, list.viewport.height);
        if (scissor.IsEmpty() || !programs.Use(state))
            continue;
        Scissor(list, scissor);
        Switch(GL_BLEND, state.blended);
        Switch(GL_DEPTH_TEST, state.depth != DepthUse::None);
        glDepthMask(state.depth == DepthUse::TestAndWrite);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
        // Batches of masks count too, since they pass through here.
        ++drawCalls;
    }
}

unsigned Device::MaskTexture(const DrawList& list, int index, PixelRect area)
{
    const DrawMask& mask = list.masks[index];
    if (std::ssize(maskLevels) <= mask.level)
        maskLevels.resize(mask.level + 1);
    // The masks around this one are on lower levels, so drawing them leaves the reference valid.
    MaskLevel& level = maskLevels[mask.level];
    // As large as the target, so that the viewport and its scissor offsets hold here as well.
    if (!level.picture || level.picture->Size() != list.targetSize)
        level.picture = std::make_unique<Framebuffer>(list.targetSize, false);
    // Within an area, a mask is drawn again only when another has taken its level: batches using
    // masks 3, 3, 4, 3 of one level draw masks three times.
    if (level.holds != index) {
        level.holds = index;
        glBindFramebuffer(GL_FRAMEBUFFER, level.picture->Name());
        Scissor(list, mask.bounds.Intersection(area));
        Clear({});
        DrawBatches(list, mask.batches, level.picture->Name(), area);
    }
    return level.picture->ColorTexture();
}

} // namespace engine
