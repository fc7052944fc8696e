#pragma once

#include <functional>

#include "tools/playtest/play/Play.h"

namespace playtest {

/// Taps one spot again and again, as a player drums on the glass: `perSecond` taps a second, each a little uneven.
/// Stops after `mostSeconds`, or before once the level is won or `done` holds.
Routine TapQuickly(Finger& finger, Spot spot, float perSecond, float mostSeconds, std::function<bool()> done = {});

} // namespace playtest
