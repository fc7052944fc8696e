#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/View.h"

namespace engine {

/// Triangles in space. The lists other than `vertices` and `triangles` may be left empty.
struct Mesh {
    std::vector<Vec3> vertices;
    /// Three indices each, clockwise as seen from outside.
    std::vector<std::uint32_t> triangles;
    /// From 0 to 1 across the surface's sprite.
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    /// Only a lit surface needs them.
    std::vector<Vec3> normals;

    /// A flat grid from the origin to `size` with the picture stretched over it. Vertices run column by column; the
    /// triangles row by row from the bottom, so that rows that a shader folds over those below are drawn in front.
    static Mesh Grid(int columns, int rows, Vec2 size);
    void RecalculateNormals();
    Bounds GetBounds() const;
};

/// What a mesh looks like.
struct Surface {
    /// A lit surface shows the sprite over its colour, like a label; an unlit one is tinted by it.
    SpritePtr sprite;
    Color color;
    /// Lit surfaces are shaded and, when opaque, hide what lies behind them by depth.
    bool lit = false;
    /// From 0 for paper to 1 for glass.
    float gloss = 0;
};

/// Which triangles of a mesh meet where, from which its silhouette is found.
struct MeshEdges {
    static constexpr int none = -1;

    struct Edge {
        /// For each of its triangles, the place in `triangles` of the corner at which the edge begins.
        int first = none;
        int second = none;
    };

    static MeshEdges Of(const Mesh& mesh);

    std::vector<Edge> edges;
    /// Whether some edge has one triangle only, so that the inside can be seen.
    bool isOpen = false;
};

/// The place in a list of triangles of the corner after this one.
constexpr int NextCorner(int corner)
{
    return corner - corner % 3 + (corner + 1) % 3;
}

} // namespace engine
