#pragma once

#include "tools/playtest/play/Play.h"

namespace playtest {

/// Presses at `from`, moves a little straight away from `centre`, and sweeps the finger round `centre` by so many
/// degrees, counter-clockwise when positive, at the pace of a hand; then lets go. The way to turn a dial, a blade about
/// its rivet or a ring about its middle.
Routine Circle(Finger& hand, Vec2 centre, Vec2 from, float degrees, float pixelsPerSecond = 1500);

} // namespace playtest
