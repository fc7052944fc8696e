#pragma once

#include "tools/pack/sound/Signal.h"

#include <string>

namespace pack::sound {

/// How a voice is to sound once.
struct Stroke {
    std::vector<float> hz; ///< The pitch glides through these.
    float len = 0.2f;
    float attack = 0.01f;
    float hold = 0;      ///< The share of the time after the attack that passes before the decay begins.
    float bright = 0.5f; ///< From 0, muffled, to 1, hard.
    float rate = 6;      ///< Grains, bubbles, pulses or wobbles per second.
    float wobble = 0;    ///< In semitones.
    std::string vowels = "a";

    float PitchAt(size_t sample) const;
    /// Gives a steady sound the stroke's length, attack and decay.
    Signal Shaped(Signal steady) const;
};

/// One way of making sound, under the name that recipes use.
struct Voice {
    const char* name;
    const char* defaults; ///< Written as in a recipe.
    Signal (*play)(const Stroke&, Dice&);
};

/// Things that ring when hit.
std::vector<Voice> StruckVoices();
/// Things that rustle, rub, blow or flow.
std::vector<Voice> NoisyVoices();
/// Creatures, machines and whatever else holds a pitch.
std::vector<Voice> PitchedVoices();

} // namespace pack::sound
