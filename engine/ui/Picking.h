#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// The graphics that catch the pointer at a screen point, front first: the reverse of the order of drawing.
std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);

} // namespace engine
