#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// Plays the whole game as a new player would, by pointer and text input alone: the consent and real-name screens,
/// the intro, then every level in order through the win page, every lock opened with its videos, a restart on the
/// way, and the last screen. Without a data folder it uses a temporary one. With `draws` it also draws ten pictures a
/// second off the screen. Returns the peak memory in megabytes.
double Journey(std::uint64_t seed, const std::string& dataFolder, bool draws = false);

} // namespace playtest
