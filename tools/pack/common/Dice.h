#pragma once

#include <cstdint>

namespace pack {

/// Random numbers that are the same for a seed on every machine, and on every thread of the packer.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(seed) {}

    float Between(float low, float high) { return low + (high - low) * float(Next() >> 40) / float(1 << 24); }
    int Below(int count) { return int(Next() % uint64_t(count)); }

private:
    uint64_t Next()
    {
        uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    uint64_t state;
};

} // namespace pack
