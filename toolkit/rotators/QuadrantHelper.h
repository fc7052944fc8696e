#pragma once

#include "framework/Framework.h"

namespace game {

enum class E_ClickPosType { None, TopRight, TopLeft, DownLeft, DownRight };

namespace QuadrantHelper {

/// The quarter that holds a point of the screen, of the rectangle with that centre and those edges in the world.
E_ClickPosType ChangePosType(Vec2 scenePos, Vec2 centerPos, Vec2 leftPos, Vec2 UpPos, Vec2 rightPos, Vec2 downPos);

} // namespace QuadrantHelper
} // namespace game
