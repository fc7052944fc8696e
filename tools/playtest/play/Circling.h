#pragma once

#include <optional>

#include "tools/playtest/play/Play.h"

namespace playtest {

/// Where to take a thing that turns about `centre`, such that the finger's way round steers it well: the point of it
/// farthest from the centre at which a press would take it, a little inside its edge. Nothing when it is covered.
std::optional<Vec2> FarGrip(const Seen& thing, Vec2 centre);

/// Presses at `from`, moves a little straight away from `centre`, and sweeps the finger round `centre` by so many
/// degrees, counter-clockwise when positive, at the pace of a hand; then lets go. The way to turn a dial, a blade
/// about its rivet or a ring about its middle.
Routine Circle(Finger& hand, Vec2 centre, Vec2 from, float degrees, float pixelsPerSecond = 1500);

/// Turns a thing that turns at `degreesPerSecond` while a finger moves sideways on it, by so many degrees
/// (counter-clockwise when positive): drags sideways on it for as long as that takes, to the right when
/// `rightIsCounterClockwise`, at `pixelsPerSecond`. A turn too small to make out goes `jiggle` pixels there and back.
Routine TurnSideways(const Seen& thing, float degrees, float degreesPerSecond, bool rightIsCounterClockwise,
                     float pixelsPerSecond, float jiggle);

} // namespace playtest
