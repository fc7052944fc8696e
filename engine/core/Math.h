#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float pi = 3.14159265358979f;

constexpr float Radians(float degrees)
{
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / pi);
}

/// Unlike std::clamp, this accepts bounds that cross; the lower one wins.
constexpr float Clamp(float value, float low, float high)
{
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// Goes on beyond the ends, and gives exactly `to` at 1.
template <class T>
T Mix(const T& from, const T& to, float t)
{
    return t == 1 ? to : T(from + (to - from) * t);
}
/// Stops at the ends.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return Mix(from, to, Clamp01(t));
}
/// How far `value` has come between the ends, from 0 to 1.
float InverseLerp(float from, float to, float value);
/// `value` brought into [0, length).
float Wrap(float value, float length);

float MoveTowards(float from, float to, float most);
Vec2 MoveTowards(Vec2 from, Vec2 to, float most);
Vec3 MoveTowards(Vec3 from, Vec3 to, float most);

inline float Length(Vec2 v)
{
    return glm::length(v);
}
inline float Length(Vec3 v)
{
    return glm::length(v);
}
/// In the plane of the screen: a z is ignored.
inline float Distance(Vec2 a, Vec2 b)
{
    return glm::length(a - b);
}
inline float Dot(Vec2 a, Vec2 b)
{
    return glm::dot(a, b);
}
inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

// Angles are degrees, counter-clockwise.

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// The angle of a direction from the x axis, in [-180, 180].
float AngleOf(Vec2 direction);
Vec2 Direction(float angle);
Vec2 Rotated(Vec2 v, float angle);
/// The turn from one direction to another, in [-180, 180]; 0 if either is zero.
float SignedAngle(Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
Quat FromAngles(Vec3 angles);
/// Each in [0, 360).
Vec3 ToAngles(Quat rotation);

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const
    {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    /// The point inside that is nearest to `p`.
    Vec2 Nearest(Vec2 p) const { return {Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y)}; }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
