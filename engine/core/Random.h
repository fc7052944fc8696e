#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// A small generator that gives the same numbers for the same seed on every machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Next();
    /// Includes `from` and excludes `to`, whichever is larger; equal bounds give that value.
    int Int(int from, int to);
    /// May reach either bound.
    float Float(float from = 0, float to = 1);
    Vec2 InUnitCircle();

private:
    std::uint64_t state;
};

/// The game's one source of chance.
namespace Random {

Generator& Shared();
inline void Seed(std::uint64_t seed)
{
    Shared() = Generator(seed);
}
inline int Int(int from, int to)
{
    return Shared().Int(from, to);
}
inline float Float(float from = 0, float to = 1)
{
    return Shared().Float(from, to);
}
inline Vec2 InUnitCircle()
{
    return Shared().InUnitCircle();
}

template <class List>
auto Pick(const List& list)
{
    return list.at(Int(0, std::ssize(list)));
}

template <class List>
void Shuffle(List& list)
{
    for (int i = std::ssize(list) - 1; i > 0; --i)
        std::swap(list[i], list[Int(0, i + 1)]);
}

} // namespace Random
} // namespace engine
