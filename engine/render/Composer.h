#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Fills a draw list, whose sizes are set and which is otherwise empty, with the current scene.
void Compose(DrawList& list);

} // namespace engine
