#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A small mesh in its node's own units, on a canvas or in the world, which game code builds and may rewrite at will.
class MeshView : public Drawable {
public:
    Mesh mesh;
    Surface surface;

    /// Lays a flat grid of so many points each way over its sprite, at the sprite's size and about its pivot, for a
    /// shader to bend.
    void FitGrid(int columns, int rows);

    void Draw(Painter& painter) const override;
    bool HasSolids() const override { return surface.lit; }
    void DrawSolids(Painter& painter) const override;
    Bounds LocalBounds() const override { return mesh.GetBounds(); }
    void Describe(Fields& fields) override;

protected:
    void OnCopy(const Component& original) override { mesh = static_cast<const MeshView&>(original).mesh; }

private:
    /// Worked out again only when the triangles have changed.
    const MeshEdges& Edges() const;

    mutable MeshEdges edges;
    mutable std::vector<std::uint32_t> edgesTriangles;
};

} // namespace engine
