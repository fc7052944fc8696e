#pragma once

#include "tools/pack/sound/Signal.h"
#include "tools/pack/sound/Sounds.h"

namespace pack::sound {

/// Encodes one or two channels of equal length. Throws a Mistake if they are silent or would clip.
PackedClip Encode(const std::string& name, int line, const std::vector<Signal>& channels);

/// Encodes the samples from `start` to `end` of channels that go round in a ring. Two lossy files never meet exactly,
/// which would tick, so a margin of the neighbouring sound is stored on both sides for the game to fade across.
PackedClip EncodeArc(const std::string& name, int line, const std::vector<Signal>& ring, size_t start, size_t end);

/// The clip's samples without its margins, with its channels interleaved.
Signal Decode(const PackedClip& clip);

} // namespace pack::sound
