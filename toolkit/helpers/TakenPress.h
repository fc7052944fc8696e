#pragma once

#include "engine/scene/Node.h"

namespace game {

using namespace engine;

/// Whether a press at this screen point goes to a control outside `level`, such as a button of the overlay or the
/// docked hint card. A level that polls the pointer for its presses leaves such a press alone.
bool IsPressTakenElsewhere(Vec2 screenPoint, const Ref<Node>& level);

} // namespace game
