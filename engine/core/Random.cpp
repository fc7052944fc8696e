/*
 * Draws every number from Next, whose state advances by a fixed step, so results depend on the
 * seed and the order of calls.
 */
#include "engine/core/Random.h"

namespace engine {

std::uint32_t Generator::Next()
{
    // SplitMix64
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return (z ^ z >> 31) >> 32;
}

int Generator::Int(int from, int to)
{
    const std::uint64_t span = std::abs(std::int64_t{to} - from);
    // Scales 32 random bits to [0, span): with span 6, a draw of 0x80000000 gives 3.
    const std::int64_t step = Next() * span >> 32;
    return static_cast<int>(to > from ? from + step : from - step);
}

float Generator::Float(float from, float to)
{
    // 24 bits fit a float exactly, so the largest draw gives exactly 1.
    constexpr std::uint32_t most = 0xFFFFFF;
    return Mix(from, to, static_cast<float>(Next() & most) / most);
}

Vec2 Generator::InUnitCircle()
{
    // The square root spreads points evenly over the area; a plain radius would crowd the centre.
    const float radius = std::sqrt(Float());
    return Direction(Float(0, 360)) * radius;
}

Generator& Random::Shared()
{
    static Generator generator;
    return generator;
}

} // namespace engine
