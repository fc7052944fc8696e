#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"

namespace engine {

/// Paints one mesh. Its silhouette is smoothed by a strip one pixel wide that fades outward, which costs far less
/// than multisampling on a software renderer.
class MeshPainter {
public:
    /// For a drawable's DrawSolids: the faces, if they are lit and opaque.
    static void PaintSolid(Painter& painter, const Mesh& mesh, const MeshEdges& edges, const Surface& surface);
    /// For its Draw: all the rest.
    static void PaintBlended(Painter& painter, const Mesh& mesh, const MeshEdges& edges, const Surface& surface);

private:
    MeshPainter(Painter& painter, const Mesh& mesh, const MeshEdges& edges, const Surface& surface);

    /// A vertex as it is seen from the front or from the back.
    DrawVertex VertexAt(std::uint32_t index, bool isFront) const;
    void PaintFaces(bool front);
    void PaintSilhouette();

    Painter& painter;
    const Mesh& mesh;
    const MeshEdges& edges;
    const Surface& surface;
    Picture picture;
    DrawState state;
    Texel color;
    glm::mat3 normalToEye;
    std::vector<Vec3> inWorld;
    /// On the plane of the screen, in no particular unit.
    std::vector<Vec2> projected;
    std::vector<char> facesEye;
};

} // namespace engine
