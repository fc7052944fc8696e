#pragma once

#include <vector>

#include "tools/playtest/play/Play.h"

namespace playtest {

/// Things that stand one over another, from the bottom up, but for one of them.
std::vector<Seen> FromTheBottom(std::vector<Seen> things, const Seen& but = {});

/// Lifts a thing out of the column of `things` and lets it go just below the one that then stands at `place`, or a
/// little above the top: the column makes room there. `hold` is how long it is held before it is carried, `settle` how
/// long the column is given afterwards.
Routine PutInColumn(std::vector<Seen> things, Seen thing, int place, float above, float hold, float settle);

} // namespace playtest
