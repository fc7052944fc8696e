#pragma once

#include <vector>

#include "framework/Framework.h"

namespace game {

/// The rule of tiles that a tap turns or mirrors by a step. A tile is judged by its pose read in whole steps, so that
/// a turn that reads 359.999 degrees, or a mirror at 0.9999, after many taps still stands right.
namespace TapTurn {

constexpr int quarterTurn = 90;

/// An angle as whole degrees in [0, 360): 359.6 reads as 0.
int WholeDegrees(float angle);
/// Whether an angle of whole degrees, which may lie beyond 360 or below 0, stands at the target, for a tile that
/// looks alike every `period` degrees.
bool StandsAt(int degrees, int target, int period = 360);
/// Whether a tile mirrored on x and y by scales of -1 stands the right way round: its scale is 1 on both, rounded.
bool IsUnmirrored(Vec3 scale);
/// Mirrors the tile on one axis (0 is x), by tweening that scale to minus what it is.
Tween Mirror(Node& tile, int axis, float seconds);

/// A scrambled start: for each of `count` tiles a number of steps in [0, `steps`), of which at least one is not 0,
/// from the shared random generator.
std::vector<int> Scramble(int count, int steps);

} // namespace TapTurn
} // namespace game
