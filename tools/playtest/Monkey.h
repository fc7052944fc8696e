#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// Stands in place of a page class for the screens around the levels.
inline const std::string shellTarget = "shell";

/// Taps and drags at random with two fingers, mostly on things that take input, and pauses, replays and leaves at
/// random moments. It fails on any error line, and when leaving the level does not restore the world.
void Monkey(const std::string& pageClass, std::uint64_t seed, float seconds);

} // namespace playtest
