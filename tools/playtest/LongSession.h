#pragma once

#include <cstdint>

namespace playtest {

/// A long session on the real drawing path, in a window without a display of the phone's size: levels from all over
/// the game entered and left, and the main page swiped to its end and back, pass after pass. Fails unless the resident
/// memory after the first pass stays within a tenth of what it was then.
void LongSession(std::uint64_t seed, int passes);

} // namespace playtest
