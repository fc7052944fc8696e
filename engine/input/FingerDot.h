#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Marks where a finger was left on the screen, until the node is destroyed.
Ref<Node> ShowFingerDot(Vec2 position);

} // namespace engine
