#pragma once

#include "tools/playtest/play/Play.h"

namespace playtest {

/// Whether a hidden thing has come to rest in its slot on the search board, which bears its name.
bool IsOnBoard(Seen thing);

/// Taps every hidden thing that is not yet on the board wherever it can be reached, round after round, and waits
/// for the board to take them all in. What hides a thing must have been moved before.
Routine FindAll(std::vector<Seen> things);

} // namespace playtest
