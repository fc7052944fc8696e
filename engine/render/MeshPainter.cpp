/*
 * Paints a mesh through the painter in two passes: PaintSolid gives opaque lit faces with depth,
 * and PaintBlended gives see-through faces and a thin fading rim that smooths the silhouette. For
 * each pass the constructor transforms the vertices once and decides which triangles face the eye,
 * and the other methods build on that. The painter's matrix and tint must be set beforehand, and
 * must be the same for both passes.
 */
#include "engine/render/MeshPainter.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace engine {
namespace {

// Both passes ask this, so that the faces are drawn in one of them and not in both. A tint with
// alpha 0.9 moves an opaque surface to the blended pass.
bool IsSolid(const Painter& painter, const Surface& surface)
{
    return surface.lit && surface.color.a * painter.tint.a >= 1;
}

/// Keeps normals upright on their surface under any scale, zero and negative included.
glm::mat3 NormalMatrix(const glm::mat3& m)
{
    // Cofactors are the inverse transpose times the determinant, found without dividing. A scale
    // of 2, 1, 0 still turns the normal 0, 0, 1 into 0, 0, 2. The sign is undone for mirrored
    // matrices; lengths are evened out in VertexAt.
    const glm::mat3 cofactors{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
    return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

} // namespace

void MeshPainter::PaintSolid(Painter& painter, const Mesh& mesh, const MeshEdges& edges, const Surface& surface)
{
    if (!IsSolid(painter, surface) || !painter.Shows(mesh.GetBounds()))
        return;
    MeshPainter job(painter, mesh, edges, surface);
    job.state.depth = DepthUse::TestAndWrite;
    // An opaque surface needs blending only where a mask or a shader can make it partly clear.
    job.state.blended = job.state.mask != DrawState::noMask || job.state.material;
    // Inner sides can show through an opening, or where a shader changes the shape.
    if (edges.isOpen || job.state.material)
        job.PaintFaces(false);
    job.PaintFaces(true);
}

void MeshPainter::PaintBlended(Painter& painter, const Mesh& mesh, const MeshEdges& edges, const Surface& surface)
{
    if (surface.color.a <= 0 || !painter.Shows(mesh.GetBounds()))
        return;
    MeshPainter job(painter, mesh, edges, surface);
    if (!IsSolid(painter, surface)) {
        // The far side goes first, so that the near side blends over it.
        job.PaintFaces(false);
        job.PaintFaces(true);
    }
    // A shader may have moved the silhouette.
    if (!job.state.material)
        job.PaintSilhouette();
}

MeshPainter::MeshPainter(Painter& painter, const Mesh& mesh, const MeshEdges& edges, const Surface& surface)
    : painter(painter), mesh(mesh), edges(edges), surface(surface),
      picture(surface.sprite ? surface.sprite->picture : Picture()), state(painter.StateFor(picture)),
      color(Texel::From(surface.color * painter.tint))
{
    state.lit = surface.lit;
    const View& view = painter.GetView();
    const Mat4 toEye = view.ToEye() * painter.matrix;
    normalToEye = NormalMatrix(toEye);
    inWorld.reserve(mesh.vertices.size());
    projected.reserve(mesh.vertices.size());
    for (Vec3 vertex : mesh.vertices) {
        const Vec3 seen = toEye * Vec4(vertex, 1);
        inWorld.push_back(painter.matrix * Vec4(vertex, 1));
        // Serves to tell directions and sides on the screen, so the scale does not matter.
        projected.push_back(view.fieldOfView > 0 ? Vec2(seen) / seen.z : Vec2(seen));
    }

    // Told in space rather than on the screen, which also holds for a triangle that reaches behind the eye.
    const bool isMirrored = glm::determinant(glm::mat3(painter.matrix)) < 0;
    const Vec3 forward = view.rotation * Vec3(0, 0, 1);
    for (std::size_t at = 0; at + 2 < mesh.triangles.size(); at += 3) {
        const Vec3 a = inWorld.at(mesh.triangles[at]), b = inWorld.at(mesh.triangles[at + 1]),
                   c = inWorld.at(mesh.triangles[at + 2]);
        // Any point of the triangle's plane gives the same sign, so one corner is enough.
        const Vec3 sight = view.fieldOfView > 0 ? a - view.position : forward;
        // Corners 0,0,0, then 0,1,0, then 1,0,0 give the cross product 0,0,-1; against a sight of
        // 0,0,1 that is negative, so the face is seen. Mirroring reverses the winding and
        // therefore the answer.
        facesEye.push_back((glm::dot(glm::cross(b - a, c - a), sight) < 0) != isMirrored);
    }
}

DrawVertex MeshPainter::VertexAt(std::uint32_t index, bool isFront) const
{
    DrawVertex vertex{mesh.vertices[index], index < mesh.uvs.size() ? mesh.uvs[index] : Vec2(0.5f), color};
    // A shader gets positions in the mesh's space and uvs across the whole picture. Without one,
    // both are settled here, in the world and within the picture's area.
    if (!state.material) {
        vertex.position = inWorld[index];
        vertex.uv = picture.area.min + vertex.uv * picture.area.Size();
    }
    if (index < mesh.colors.size())
        vertex.color = Texel::From(mesh.colors[index] * surface.color * painter.tint);
    if (surface.lit) {
        const Vec3 turned = normalToEye * (index < mesh.normals.size() ? mesh.normals[index] : Vec3(0, 0, -1));
        const float length = Length(turned);
        // Back faces get the reversed normal, so that the side in view is lit. A length of zero or
        // infinity cannot be divided by, and the normal then points at the eye.
        const Vec3 normal =
            length > 0 && std::isfinite(length) ? turned / (isFront ? length : -length) : Vec3(0, 0, -1);
        // Parts lie between -1 and 1 and so fit 16 bits: 1 becomes 32767 and -0.5 becomes -16383.
        const glm::i16vec4 packed =
            Vec4(normal, Clamp01(surface.gloss)) * float(std::numeric_limits<std::int16_t>::max());
        vertex.surface = {packed.x, packed.y, packed.z, packed.w};
    }
    return vertex;
}

void MeshPainter::PaintFaces(bool front)
{
    constexpr std::uint32_t unused = -1;
    // Maps mesh indices to places in the new list, so that shared vertices are copied once and
    // those of the other side are left out.
    std::vector<std::uint32_t> placeOf(mesh.vertices.size(), unused);
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t corner = 0; corner < facesEye.size() * 3; ++corner) {
        if (bool(facesEye[corner / 3]) != front)
            continue;
        const std::uint32_t index = mesh.triangles[corner];
        if (placeOf[index] == unused) {
            placeOf[index] = vertices.size();
            vertices.push_back(VertexAt(index, front));
        }
        indices.push_back(placeOf[index]);
    }
    painter.Add(state, vertices, indices);
}

void MeshPainter::PaintSilhouette()
{
    const View& view = painter.GetView();
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const auto [first, second] : edges.edges) {
        // The outline runs where a face turned to the eye meets one turned away, or where a
        // triangle has no neighbour.
        if (second != MeshEdges::none && facesEye[first / 3] == facesEye[second / 3])
            continue;
        // Prefers the triangle in view, so that the rim continues its shading.
        const int corner = second == MeshEdges::none || facesEye[first / 3] ? first : second;
        const std::uint32_t from = mesh.triangles[corner], to = mesh.triangles[NextCorner(corner)];
        const std::uint32_t opposite = mesh.triangles[NextCorner(NextCorner(corner))];
        const Vec2 along = projected[to] - projected[from];
        // Picks the perpendicular that leads away from the triangle: along 1,0 with the third
        // corner above, it is 0,-1.
        const float side = Cross(along, projected[opposite] - projected[from]) > 0 ? 1 : -1;
        const Vec3 outward = view.rotation * Vec3(side * Vec2(along.y, -along.x) / Length(along), 0);
        // An edge seen end on has no length and gives no finite direction. Ends level with the eye
        // or behind it have no size on the screen.
        if (!std::isfinite(outward.x) || view.HalfHeightAt(view.DistanceTo(inWorld[from])) <= 0 ||
            view.HalfHeightAt(view.DistanceTo(inWorld[to])) <= 0)
            continue;

        const std::uint32_t base = vertices.size();
        for (std::uint32_t index : {from, to}) {
            DrawVertex vertex = VertexAt(index, facesEye[corner / 3]);
            vertices.push_back(vertex);
            // One pixel at this depth: a half height of 5 over 1000 pixels makes 0.01 units.
            // Positions are in the world here, as PaintBlended skips the rim for shaders.
            vertex.position +=
                outward * (2 * view.HalfHeightAt(view.DistanceTo(vertex.position)) / painter.ViewportHeight());
            // The outer vertex fades to nothing; on a lit surface the light has to fade too, which
            // colour alone would not do.
            if (surface.lit)
                vertex.coverage = 0;
            else
                vertex.color = {};
            vertices.push_back(vertex);
        }
        // Each end adds its inner vertex, then its outer one, so `base + 1` and `base + 3` form
        // the outer side.
        indices.insert(indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    }
    painter.Add(state, vertices, indices);
}

} // namespace engine
