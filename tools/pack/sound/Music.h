#pragma once

#include "tools/pack/sound/Sounds.h"

namespace pack::sound {

/// The segments of a `*.music` file. Each leads into the next, and the last into the first.
std::vector<PackedClip> CompileMusic(const std::string& file, const std::string& text);

} // namespace pack::sound
