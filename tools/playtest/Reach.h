#pragma once

#include <cstdint>
#include <string>

#include "app/Game.h"

namespace playtest {

/// Takes each thing that the player can move (up to `mostThings` of them, spread over the level) by its far ends to
/// and beyond every edge and corner of the screen, and along an edge into each corner, and flicks it every way. It
/// fails when anything that a finger could take before lies where none can: off the screen, or under the overlay's
/// buttons. Says how many gestures it made.
std::string SweepReach(const std::string& pageClass, std::uint64_t seed, int mostThings = 6,
                       VaskFramework::GameOptions options = {});

} // namespace playtest
