#pragma once

#include "engine/core/Math.h"

/// The one logical screen that the game sees, whatever the window's size. Its origin is at the bottom left.
namespace engine::Screen {

inline constexpr float width = 1440;
inline constexpr float height = 3120;
inline const Vec2 size{width, height};

} // namespace engine::Screen
