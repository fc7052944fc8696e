#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>

namespace engine {

/// A vertex as the graphics card takes it.
struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Texel color;
    /// For lit surfaces: the normal as the camera sees it, then the gloss, as shares of 32767.
    std::array<std::int16_t, 4> surface{};
    /// For lit surfaces: fades the light as well as the colour.
    float coverage = 1;

    bool operator==(const DrawVertex&) const = default;
};

enum class DepthUse { None, Test, TestAndWrite };

/// Everything that triangles must share to be drawn in one call.
struct DrawState {
    static constexpr int noMask = -1;

    /// From the vertices' space to clip space.
    Mat4 transform{1};
    std::shared_ptr<const Texture> texture;
    std::uint64_t textureRevision = 0;
    std::optional<Material> material;
    /// In pixels of the viewport.
    PixelRect scissor;
    int mask = noMask;
    DepthUse depth = DepthUse::None;
    bool blended = true;
    bool lit = false;

    bool operator==(const DrawState&) const = default;
};

/// A run of a draw list's indices.
struct DrawBatch {
    DrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const DrawBatch&) const = default;
};

/// What one call painted into the list's own batches: a run of one batch's indices. Two pictures are compared piece by
/// piece, to find what changed.
struct DrawPiece {
    std::uint32_t batch = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const DrawPiece&) const = default;
};

/// A shape through whose alpha other batches are seen.
struct DrawMask {
    std::vector<DrawBatch> batches;
    PixelRect bounds;
    /// How many masks lie around it.
    int level = 0;

    bool operator==(const DrawMask&) const = default;
};

/// A whole picture as data. Equal lists draw equal pictures.
struct DrawList {
    glm::ivec2 targetSize{0};
    PixelRect viewport;
    Texel background;
    /// Whether the first batch hides the background.
    bool covered = false;
    bool usesDepth = false;
    std::vector<DrawBatch> batches;
    /// Of `batches`, in order.
    std::vector<DrawPiece> pieces;
    std::vector<DrawMask> masks;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Empties it, but keeps its memory.
    void Clear()
    {
        covered = usesDepth = false;
        batches.clear();
        pieces.clear();
        masks.clear();
        vertices.clear();
        indices.clear();
    }

    bool operator==(const DrawList&) const = default;
};

} // namespace engine
