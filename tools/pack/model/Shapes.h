#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace pack::model {

/// Its corners run clockwise when it is seen from outside.
using Triangle = std::array<glm::vec3, 3>;
using Shape = std::vector<Triangle>;

/// A profile of (radius, y) points, listed from the outer bottom upward, turned about the y axis.
Shape Lathe(const std::vector<glm::vec2>& profile, int sides);
Shape Sphere(float radius, int sides);
/// A polygon in the x-y plane made thick along z, with its rims rounded.
Shape Extrude(std::vector<glm::vec2> outline, float depth, float rounding);
Shape Box(glm::vec3 size, float rounding);
/// A petal `width` across and `length` long, from its base at the origin up along y: a thin, closed pillow that
/// cups toward the viewer, with rows close enough along its length for a shader to bend it smoothly.
Shape Petal(float width, float length, float depth, int sides);
/// A wire with closed ends along a smooth curve through the points.
Shape Tube(const std::vector<glm::vec3>& points, float radius, int sides);

/// An open line of points with each inner corner replaced by an arc that begins that far before it.
std::vector<glm::vec2> RoundCorners(const std::vector<glm::vec2>& points, float rounding);
/// Moves each corner toward or away from the origin by up to that share of its distance.
void Crumple(Shape& shape, float share);

} // namespace pack::model
