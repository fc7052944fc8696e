#pragma once

#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace game {

/// Lets a shaved piece (a tuft of beard, a hair) slide down off the screen, drawn over the scene, and destroys it
/// there. The tween may be awaited.
Tween DropOff(Ref<Node> piece);

} // namespace game
