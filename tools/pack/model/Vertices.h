#pragma once

#include "tools/pack/model/Shapes.h"

#include <cstdint>

namespace pack::model {

/// How a picture is laid on a shape.
struct Projection {
    enum class Kind { None, Front, Top, Around };

    Kind kind = Kind::None;
    /// The box that the picture spans.
    glm::vec3 min{0};
    glm::vec3 max{0};

    /// Spans all of the shape.
    static Projection Over(const Shape& shape, Kind kind);
};

/// A shape as it is drawn.
struct Vertices {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
};

/// Gives a shape normals, smooth where faces meet at less than `creaseDegrees`, and texture coordinates.
Vertices Finish(const Shape& shape, float creaseDegrees, const Projection& projection);

} // namespace pack::model
