/*
 * Builds flat grids and derives normals, bounds and shared edges from a mesh's lists. Normals and
 * edges follow the triangles, so they must be computed again when those change.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <map>

namespace engine {

Mesh Mesh::Grid(int columns, int rows, Vec2 size)
{
    Mesh mesh;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            // The lower limit of 1 avoids dividing by zero in a grid of one column or row.
            const Vec2 uv = Vec2(column, row) / glm::max(Vec2(columns - 1, rows - 1), 1.f);
            mesh.vertices.emplace_back(uv * size, 0);
            mesh.uvs.push_back(uv);
        }
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            // Vertices run up the columns, so the right neighbour is `rows` further on. With 2
            // rows the first cell gives 0 1 3 and 0 3 2.
            const std::uint32_t below = column * rows + row, right = below + rows;
            mesh.triangles.insert(mesh.triangles.end(), {below, below + 1, right + 1, below, right + 1, right});
        }
    return mesh;
}

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), {});
    for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
        const Vec3 a = vertices.at(triangles[at]), b = vertices.at(triangles[at + 1]),
                   c = vertices.at(triangles[at + 2]);
        // The cross product is left at its length, twice the triangle's area, so larger triangles
        // count for more at a shared vertex.
        for (std::size_t corner = at; corner < at + 3; ++corner)
            normals[triangles[corner]] += glm::cross(b - a, c - a);
    }
    for (Vec3& normal : normals)
        normal = Normalized(normal);
}

Bounds Mesh::GetBounds() const
{
    // Starts at a vertex, so that the origin is not included by accident.
    Bounds bounds = vertices.empty() ? Bounds() : Bounds{vertices[0], vertices[0]};
    for (Vec3 vertex : vertices)
        bounds = bounds.Including(vertex);
    return bounds;
}

MeshEdges MeshEdges::Of(const Mesh& mesh)
{
    // Vertices that stand in one place count as one, whatever their normals.
    std::map<std::array<std::uint32_t, 3>, int> places;
    std::vector<int> placeOf;
    for (Vec3 vertex : mesh.vertices) {
        // Adding zero turns -0 into +0; otherwise equal positions could differ in their bits.
        const glm::uvec3 bits = glm::floatBitsToUint(vertex + 0.f);
        placeOf.push_back(places.try_emplace({bits.x, bits.y, bits.z}, places.size()).first->second);
    }

    std::map<std::pair<int, int>, Edge> found;
    for (int corner = 0; corner < std::ssize(mesh.triangles) / 3 * 3; ++corner) {
        // The ends are put in order, so two triangles that run along an edge in opposite
        // directions find the same entry.
        Edge& edge =
            found[std::minmax(placeOf.at(mesh.triangles[corner]), placeOf.at(mesh.triangles[NextCorner(corner)]))];
        (edge.first == none ? edge.first : edge.second) = corner;
    }

    MeshEdges result;
    for (const auto& [ends, edge] : found) {
        result.edges.push_back(edge);
        result.isOpen |= edge.second == none;
    }
    return result;
}

} // namespace engine
