/*
 * Vector and angle helpers that settle the edge cases of the plain formulas, such as zero lengths,
 * equal ends and rounding at a full turn. Several build on others, and FromAngles and ToAngles
 * must agree on the order of the turns.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float tiny = 1e-6f;

template <class V>
V Approach(V from, V to, float most)
{
    const float distance = glm::length(to - from);
    return distance <= most || distance == 0 ? to : from + (to - from) * (most / distance);
}

/// Rounds away what a quaternion's round trip adds, so that 90 reads as 90 and 0 never as 359.9999.
float ReadableAngle(double radians)
{
    const double degrees = std::round(glm::degrees(radians) * 1000) / 1000;
    // Adding 0.0 turns a negative zero, as -0.0001 leaves after rounding, into plain 0.
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees + 0.0);
}

} // namespace

float InverseLerp(float from, float to, float value)
{
    // The ends may run downwards: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Wrap(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value plus length can round up to length itself, which lies outside the
    // range and so becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float most)
{
    return Approach(from, to, most);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float most)
{
    return Approach(from, to, most);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float most)
{
    return Approach(from, to, most);
}

Vec2 Normalized(Vec2 v)
{
    return Length(v) > tiny ? v / Length(v) : Vec2();
}
Vec3 Normalized(Vec3 v)
{
    return Length(v) > tiny ? v / Length(v) : Vec3();
}

float DeltaAngle(float from, float to)
{
    const float turn = Wrap(to - from, 360);
    // From 10 to 350, turn is 340 and the result -20; from 350 to 10 it is 20.
    return turn > 180 ? turn - 360 : turn;
}

float AngleOf(Vec2 direction)
{
    return Degrees(std::atan2(direction.y, direction.x));
}
Vec2 Direction(float angle)
{
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

Vec2 Rotated(Vec2 v, float angle)
{
    const Vec2 turn = Direction(angle);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

float SignedAngle(Vec2 from, Vec2 to)
{
    // Dot and cross are the cosine and sine of the turn, both scaled by the same lengths, so
    // neither vector needs normalizing.
    return from == Vec2() || to == Vec2() ? 0 : AngleOf({Dot(from, to), Cross(from, to)});
}

Quat FromAngles(Vec3 angles)
{
    return glm::angleAxis(Radians(angles.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(angles.x), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(angles.z), Vec3(0, 0, 1));
}

Vec3 ToAngles(Quat rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Never negative, so x stays within 90 degrees of level: the angles (100, 0, 0) read back as
    // (80, 180, 180), the same rotation.
    const double cosX = std::hypot(m[0][1], m[1][1]);
    const float x = ReadableAngle(std::atan2(-m[2][1], cosX));
    // Looking straight up or down, y and z turn about the same axis.
    if (cosX < 1e-4)
        return {x, ReadableAngle(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, ReadableAngle(std::atan2(m[2][0], m[2][2])), ReadableAngle(std::atan2(m[0][1], m[1][1]))};
}

} // namespace engine
