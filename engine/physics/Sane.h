#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The largest magnitude of any number that is handed to a solver.
inline constexpr float saneLimit = 1e5f;

/// The value within the limit; 0 for one that is not a number.
inline float Sane(float value)
{
    return std::isnan(value) ? 0 : Clamp(value, -saneLimit, saneLimit);
}
inline Vec2 Sane(Vec2 v)
{
    return {Sane(v.x), Sane(v.y)};
}
inline Vec3 Sane(Vec3 v)
{
    return {Sane(v.x), Sane(v.y), Sane(v.z)};
}
inline float SaneAtLeast(float least, float value)
{
    return std::max(least, Sane(value));
}
template <class T>
bool IsSane(T value)
{
    return Sane(value) == value;
}

/// Keeps the ratio of any two masses within what a solver can bear.
inline float SaneMass(float mass)
{
    return SaneAtLeast(1e-4f, mass);
}

inline float MixedFriction(float a, float b)
{
    return std::sqrt(SaneAtLeast(0, a) * SaneAtLeast(0, b));
}
/// Above 1, each bounce would add to the speed without end.
inline float MixedBounciness(float a, float b)
{
    return Clamp01(std::max(Sane(a), Sane(b)));
}

} // namespace engine
