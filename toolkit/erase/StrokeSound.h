#pragma once

#include "framework/Framework.h"

namespace game {

/// Plays "tu" when a painting stroke turns back on itself, as scrubbing to and fro does. It runs as long as the
/// component that started it, and reads and clears `brushed` every frame, which that component sets with every paint
/// step: a turn counts when the stroke's direction swings by 100 degrees or more from one frame to the next while the
/// pointer moves more than 6 pixels.
Routine StrokeSound(bool& brushed);

/// The signed angle in degrees, counter-clockwise, from straight up to a direction; 0 for none.
float AngleFromUp(Vec2 direction);

} // namespace game
