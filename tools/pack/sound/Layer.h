#pragma once

#include "tools/pack/sound/Signal.h"

#include <string>

namespace pack::sound {

/// Plays one layer of a recipe: a voice or an instrument, followed by its settings. Throws a Mistake.
Signal PlayLayer(const std::string& text, Dice& dice);

} // namespace pack::sound
