/*
 * Builds a model from an asset whose fields describe the parts and whose bytes hold their arrays,
 * packed one after another. Decode passes one span through every Take, which shortens it, so the
 * order of the reads is the layout of the file. Points and GetBounds then gather over the finished
 * parts.
 */
#include "engine/render/Model.h"

#include "engine/assets/Assets.h"

#include <cstring>

namespace engine {
namespace {

template <class T>
void Take(std::span<const std::uint8_t>& bytes, int count, std::vector<T>& items)
{
    // Dividing keeps a huge count from overflowing the test: 100 bytes hold 8 items of 12 bytes,
    // so 9 throws, and so does zero.
    if (count <= 0 || bytes.size() / sizeof(T) < std::size_t(count))
        throw DataError("the model's bytes do not fit its parts");
    items.resize(count);
    std::memcpy(static_cast<void*>(items.data()), bytes.data(), count * sizeof(T));
    bytes = bytes.subspan(count * sizeof(T));
}

} // namespace

std::shared_ptr<Model> Model::Decode(const AssetData& data, std::string_view)
{
    const auto model = std::make_shared<Model>();
    std::span<const std::uint8_t> bytes = data.bytes;
    for (const Data& fields : data.fields["parts"].Items()) {
        Part& part = model->parts.emplace_back();
        part.name = fields["name"].AsString();
        part.surface = {fields.Has("sprite") ? LoadAsset<Sprite>(fields["sprite"].AsString()) : nullptr,
                        fields["color"].AsColor(), true, fields["gloss"].AsFloat()};
        const int vertexCount = fields["vertices"].AsInt();
        Take(bytes, vertexCount, part.mesh.vertices);
        Take(bytes, vertexCount, part.mesh.normals);
        Take(bytes, vertexCount, part.mesh.uvs);
        Take(bytes, fields["indices"].AsInt(), part.mesh.triangles);
        // Needs the triangles, so it comes after the last Take.
        part.edges = MeshEdges::Of(part.mesh);
    }
    return model;
}

std::vector<Vec3> Model::Points() const
{
    std::vector<Vec3> points;
    for (const Part& part : parts)
        points.insert(points.end(), part.mesh.vertices.begin(), part.mesh.vertices.end());
    return points;
}

Bounds Model::GetBounds() const
{
    // Default bounds stand only for a model without parts.
    Bounds bounds = parts.empty() ? Bounds() : parts[0].mesh.GetBounds();
    for (const Part& part : parts) {
        const Bounds own = part.mesh.GetBounds();
        bounds = bounds.Including(own.min).Including(own.max);
    }
    return bounds;
}

} // namespace engine
