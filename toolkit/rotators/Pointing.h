#pragma once

#include "framework/Framework.h"

namespace game {

/// Turns the node so that its up axis points at a point of the screen, or away from it, and gives the local angle
/// that results, from -180 to 180.
float PointUpAxis(Node& node, Vec2 screenPoint, bool away = false);

} // namespace game
