#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// What the engine itself draws over the game, from back to front.
enum class Overlay { Gui, FingerDot };

/// Adds a canvas to the scene that lies over all of the game's.
Ref<Node> AddOverlayCanvas(std::string name, Overlay overlay);

} // namespace engine
