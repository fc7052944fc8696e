#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

#include <span>

namespace engine {

/// A corner of a triangle. Its texture coordinates span the picture from 0 to 1.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Takes one drawable's triangles into the picture. Both sides of a triangle are drawn.
class Painter {
public:
    /// `base` holds the scissor, mask and depth use of all that is painted.
    Painter(DrawList& list, std::vector<DrawBatch>& batches, const View& view, DrawState base);

    /// From the space of the vertices to the world: at first the node's. The identity paints in the world's own space.
    Mat4 matrix{1};
    /// Multiplies every colour: at first the drawable's colour with the alpha of the groups above.
    Color tint;
    /// Adds light instead of covering.
    bool additive = false;
    /// The length of a canvas unit in the node's space: 1 on a canvas, a hundredth in the world.
    float unit = 1;

    void Triangles(const Picture& picture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// A convex polygon.
    void Polygon(const Picture& picture, std::span<const Vertex> vertices);
    /// Lays the picture over a rectangle, and paints a convex part of it, given in texture coordinates.
    void Part(const Picture& picture, Rect rect, std::span<const Vec2> part, Color color = {});
    void Quad(const Picture& picture, Rect rect, Color color = {});
    /// The same with its edges kept smooth when it is turned, for a quad that adjoins no other.
    void LoneQuad(const Picture& picture, Rect rect, Color color = {});
    /// Lays the sprite over a rectangle, such as its own `Bounds()`.
    void DrawSprite(const Sprite& sprite, Rect rect, Color color = {});

    /// Whether any of the box could be seen.
    bool Shows(const Bounds& box) const;
    /// How many pixels of the picture a unit at the origin spans.
    float PixelsPerUnit() const;
    const View& GetView() const { return view; }

    /// For those who work out their vertices themselves: the state for a picture, and the way in.
    DrawState StateFor(const Picture& picture) const;
    void Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    int ViewportHeight() const { return list.viewport.height; }

private:
    void Paint(const DrawState& state, const Picture& picture, std::span<const Vertex> vertices,
               std::span<const std::uint32_t> indices);
    void Feather(const Picture& picture, Rect rect, std::span<const Vec2> part, Color color);
    bool HidesEverything(Rect rect) const;

    DrawList& list;
    std::vector<DrawBatch>& batches;
    const View& view;
    DrawState base;
};

} // namespace engine
