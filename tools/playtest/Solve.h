#pragma once

#include "tools/playtest/Session.h"

namespace playtest {

/// What a level must leave as it found it.
class Footprint {
public:
    Footprint();
    /// Throws a Failure that names the first thing that is different now.
    void ExpectUnchanged() const;

private:
    std::vector<std::pair<const char*, float>> measures;
};

/// Checks that the level does not win when it is left alone, that its play-through wins it, and that it leaves nothing
/// behind. Returns the seconds that the play-through took.
float Solve(const std::string& pageClass, std::uint64_t seed, float idleSeconds, GameOptions options = {});

} // namespace playtest
