#pragma once

#include "tools/pack/sound/Signal.h"

#include <string>

namespace pack::sound {

struct Note {
    int key;
    int velocity;
    double start, length; ///< In seconds.
};

/// The General MIDI program of an instrument's name, if there is one; otherwise -1.
int Instrument(std::string_view name);

/// Plays notes on one instrument of the soundfont, without reverberation, until the last has died away.
Signal Perform(int instrument, const std::vector<Note>& notes);

} // namespace pack::sound
