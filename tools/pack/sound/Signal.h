#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace pack::sound {

constexpr int sampleRate = 44100;
constexpr float tau = 6.2831853f;

/// One channel of sound.
using Signal = std::vector<float>;

inline size_t Samples(double seconds)
{
    return static_cast<size_t>(seconds * sampleRate + 0.5);
}
inline float Seconds(size_t samples)
{
    return static_cast<float>(samples) / sampleRate;
}
float Decibels(float decibels);
float Semitones(float semitones);

/// Random numbers that depend on a name alone, so that a clip is the same in every build.
class Dice {
public:
    explicit Dice(std::string_view name);

    float Between(float low, float high) { return generator.Float(low, high); }
    float Noise() { return Between(-1, 1); }
    /// A factor up to that many semitones away from 1.
    float Detune(float semitones) { return Semitones(semitones * Noise()); }

private:
    engine::Generator generator;
};

/// A smooth random curve between -1 and 1 that turns about `rate` times a second.
class Drift {
public:
    Drift(float rate, Dice& dice) : step(rate / sampleRate), dice(dice), from(dice.Noise()), to(dice.Noise()) {}

    float Next();

private:
    float step;
    Dice& dice;
    float from, to;
    float share = 0;
};

/// A two-pole filter that may be retuned while it runs.
class Filter {
public:
    explicit Filter(float hz, float q = 0.707f) { Tune(hz, q); }

    void Tune(float hz, float q);
    float Low(float in);
    float Band(float in);
    float High(float in);

private:
    void Step(float in);

    float gain = 0, damping = 0, scale = 0;
    float bandState = 0, lowState = 0, band = 0, low = 0;
};

/// Adds `part` from the sample `start` on, lengthening `into` as needed.
void Mix(Signal& into, const Signal& part, float gain = 1, size_t start = 0);
void Scale(Signal& signal, float gain);
/// Takes off rumble and the shrillest treble, which tire the ear.
void Soften(Signal& sound);
float Peak(const Signal& signal);
/// The strength of each stretch of `window` seconds, with the bass counting less, as it does to the ear.
std::vector<float> Strengths(const Signal& signal, float window);
float Loudness(const Signal& signal, float window);
/// The signal with its loudest moment at strength 1; silence stays silence.
Signal Normalised(Signal signal);
/// What a room that rings for `seconds` adds to a sound. Rooms of slightly different `size` make a stereo pair.
Signal Reverberation(const Signal& signal, float seconds, float size);

} // namespace pack::sound
