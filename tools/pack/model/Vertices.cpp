#include "tools/pack/model/Vertices.h"

#include <glm/gtc/constants.hpp>

#include <map>

namespace pack::model {
namespace {

using glm::vec2;
using glm::vec3;

/// Twice as long as the triangle is large.
vec3 AreaNormal(const Triangle& triangle)
{
    return cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
}

vec2 Project(vec3 point, const Triangle& triangle, const Projection& projection)
{
    const vec3 share = (point - projection.min) / max(projection.max - projection.min, 1e-3f);
    switch (projection.kind) {
    case Projection::Kind::Front:
        return clamp(vec2(share), 0.f, 1.f);
    case Projection::Kind::Top:
        return {share.x, share.z};
    case Projection::Kind::Around: {
        // The middle of the picture faces the viewer. A corner on the seam at the back goes with its triangle.
        const auto around = [](vec3 at) { return 0.5f + std::atan2(at.x, -at.z) / glm::two_pi<float>(); };
        const float middle = around(triangle[0] + triangle[1] + triangle[2]);
        const float own = point.x == 0 && point.z == 0 ? middle : around(point);
        return {glm::clamp(own + std::round(middle - own), 0.f, 1.f), share.y};
    }
    default:
        return vec2(0);
    }
}

} // namespace

Projection Projection::Over(const Shape& shape, Kind kind)
{
    Projection projection{kind, shape.at(0)[0], shape.at(0)[0]};
    for (const Triangle& triangle : shape)
        for (vec3 corner : triangle)
            projection = {kind, glm::min(projection.min, corner), glm::max(projection.max, corner)};
    return projection;
}

Vertices Finish(const Shape& shape, float creaseDegrees, const Projection& projection)
{
    // Large faces weigh more, so that they stay flat beside a rounded rim.
    std::map<std::array<float, 3>, std::vector<vec3>> facesAt;
    for (const Triangle& triangle : shape)
        for (int at = 0; at < 3; ++at) {
            const vec3 corner = triangle[at], normal = AreaNormal(triangle);
            const float cosine =
                dot(normalize(triangle[(at + 1) % 3] - corner), normalize(triangle[(at + 2) % 3] - corner));
            if (length(normal) > 0)
                facesAt[{corner.x, corner.y, corner.z}].push_back(normal *
                                                                  std::acos(glm::clamp(cosine, -1.f, 0.9999f)));
        }

    const float leastCosine = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    Vertices result;
    std::map<std::array<float, 8>, std::uint32_t> known;
    for (const Triangle& triangle : shape)
        for (vec3 corner : triangle) {
            const vec3 own = AreaNormal(triangle);
            vec3 sum{0};
            for (vec3 face : facesAt[{corner.x, corner.y, corner.z}])
                if (dot(face, own) >= leastCosine * length(face) * length(own))
                    sum += face;
            const vec3 normal = length(sum) > 0 ? normalize(sum) : vec3(0, 0, -1);
            const vec2 uv = Project(corner, triangle, projection);
            const auto [entry, isNew] = known.try_emplace(
                {corner.x, corner.y, corner.z, normal.x, normal.y, normal.z, uv.x, uv.y}, result.positions.size());
            if (isNew) {
                result.positions.push_back(corner);
                result.normals.push_back(normal);
                result.uvs.push_back(uv);
            }
            result.indices.push_back(entry->second);
        }
    return result;
}

} // namespace pack::model
