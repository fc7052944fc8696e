#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// Takes each thing that the player can move (a few of them, spread over the level) by its far ends to and beyond
/// every edge and corner of the screen, and flicks it every way. It fails when anything that a finger could take
/// before lies where none can: off the screen, or wholly under the overlay's buttons. Returns the gestures made.
int SweepReach(const std::string& pageClass, std::uint64_t seed);

} // namespace playtest
