#pragma once

#include "tools/pack/sound/Sounds.h"

namespace pack::sound {

/// The clips of a `*.sounds` file.
std::vector<PackedClip> CompileRecipes(const std::string& file, const std::string& text);

} // namespace pack::sound
