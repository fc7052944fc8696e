/*
 * Paints a mesh that game code may rewrite at will, through MeshPainter's two passes, and hands
 * both the same cached edges.
 */
#include "engine/render/MeshView.h"

#include "engine/render/Canvas.h"
#include "engine/render/MeshPainter.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(MeshView);

void MeshView::FitGrid(int columns, int rows)
{
    // The sprite must be set before this call.
    const Sprite& sprite = *surface.sprite;
    const Vec2 size = sprite.size * CanvasUnitAt(node);
    mesh = Mesh::Grid(columns, rows, size);
    // With a pivot of (0.5, 0.5) and a size of 4 by 2, this shifts each vertex by (-2, -1).
    for (Vec3& vertex : mesh.vertices)
        vertex -= Vec3(sprite.pivot * size, 0);
}

void MeshView::Draw(Painter& painter) const
{
    MeshPainter::PaintBlended(painter, mesh, Edges(), surface);
}

void MeshView::DrawSolids(Painter& painter) const
{
    MeshPainter::PaintSolid(painter, mesh, Edges(), surface);
}

void MeshView::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("sprite", surface.sprite);
    fields("lit", surface.lit);
    fields("gloss", surface.gloss);
}

const MeshEdges& MeshView::Edges() const
{
    // Moving vertices does not lead here; only a different index list does.
    if (edgesTriangles != mesh.triangles) {
        edges = MeshEdges::Of(mesh);
        edgesTriangles = mesh.triangles;
    }
    return edges;
}

} // namespace engine
