#pragma once

#include "tools/pack/sound/Signal.h"
#include "tools/pack/sound/Sounds.h"

namespace pack::sound {

/// Encodes one or two channels of equal length. Throws a Mistake if they are silent or would clip.
PackedClip Encode(const std::string& name, int line, const std::vector<Signal>& channels);

/// The clip's samples, with its channels interleaved.
Signal Decode(const PackedClip& clip);

} // namespace pack::sound
