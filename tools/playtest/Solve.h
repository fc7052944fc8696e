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

/// Readies a new session as solve does before it enters a level, so that other commands see the same runs, and
/// returns what the level must leave as it finds it.
Footprint Settle(Session& session);

/// How a level was won.
struct Verdict {
    /// What the play-through took, in real time.
    float seconds = 0;
    /// Random play won it, and the play-through had nothing left to do.
    bool isWonAtRandom = false;
};

/// Checks that the level does not win when it is left alone, that its play-through wins it, and that it leaves nothing
/// behind. With `randomSeconds`, the level is first played at random for that long (in game time), and the play-through
/// must win it from wherever that left it.
Verdict Solve(const std::string& pageClass, std::uint64_t seed, float idleSeconds, GameOptions options = {},
              float randomSeconds = 0);

} // namespace playtest
