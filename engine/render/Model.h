#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Meshes with their looks, in world units; see docs/formats/models.md.
struct Model {
    struct Part {
        std::string name;
        Mesh mesh;
        MeshEdges edges;
        Surface surface;
    };

    static constexpr std::string_view assetKind = "model";
    static std::shared_ptr<Model> Decode(const AssetData& data, std::string_view path);

    /// The vertices of all its parts, such as a convex collider needs.
    std::vector<Vec3> Points() const;
    Bounds GetBounds() const;

    std::vector<Part> parts;
};

using ModelPtr = std::shared_ptr<Model>;

} // namespace engine
