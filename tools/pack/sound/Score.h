#pragma once

#include "tools/pack/sound/Soundfont.h"

namespace pack::sound {

/// A piece of music, read from a `*.music` file, with every note at its time.
struct Score {
    struct Part {
        std::string name;
        int instrument = 0;
        float level = 0, pan = 0, touch = 70, pedal = 0, roll = 0;
        std::vector<Note> notes;
    };
    struct Segment {
        std::string name;
        int line = 0;
        double end = 0; ///< In seconds from the beginning of the piece.
    };

    float tempo = 80, beats = 4, swing = 0.5f, room = 0.4f;
    std::vector<Part> parts;
    std::vector<Segment> segments;
};

/// Throws Error.
Score ReadScore(const std::string& file, const std::string& text);

} // namespace pack::sound
