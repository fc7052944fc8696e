/*
 * Builds pitched sounds by adding up sine waves at whole multiples of a pitch, and lists them as a
 * table of name, settings and function. Harmonics does the work for each function: it follows the
 * stroke's pitch sample by sample and asks a weight function how strong every harmonic is. The
 * functions differ in that weight and in how much random wander they allow.
 */
#include "tools/pack/sound/Voices.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pack::sound {
namespace {

// In hertz. This stays far below half the sample rate, where harmonics would fold back as false
// tones.
constexpr float highestHarmonic = 8000;

/// What keeps a pitch from sounding electronic.
struct Life {
    float jitter = 0;  ///< Random wander of the pitch, in semitones.
    float flutter = 0; ///< Random wander of the strength, as a share.
};

/// Harmonics of the stroke's pitch; `weight(number, hz, share of the stroke gone)` gives the strength of each.
template <typename Weight>
Signal Harmonics(const Stroke& stroke, Dice& dice, Life life, Weight weight)
{
    // Both draw from the shared dice, now and as they run, even where Life is zero, so swapping
    // them or their calls changes the clips.
    Drift jitter(55, dice), flutter(35, dice);
    Signal out(Samples(stroke.len));
    std::vector<float> weights;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float bend = stroke.wobble * std::sin(tau * stroke.rate * Seconds(i)) + life.jitter * jitter.Next();
        const float hz = stroke.PitchAt(i) * Semitones(bend);
        if (i % 16 == 0) {
            weights.clear();
            // The first harmonic stays however high the pitch. At 440 Hz the last is number 18
            // (7920 Hz), which the factor below brings down to 0.01, so harmonics come and go
            // quietly as the pitch glides.
            for (int n = 1; n == 1 || n * hz < highestHarmonic; ++n)
                weights.push_back(weight(n, n * hz, Seconds(i) / stroke.len) *
                                  std::max(0.01f, 1 - n * hz / highestHarmonic));
        }
        // Adding up the phase keeps the wave unbroken while hz changes.
        phase += tau * hz / sampleRate;
        // As sin((n + 1)p) = 2 cos(p) sin(np) - sin((n - 1)p), one sine and one cosine yield the
        // whole row. `sine` is harmonic n and `below` harmonic n - 1, beginning with sin(0) = 0.
        const double twiceCosine = 2 * std::cos(phase);
        double sine = std::sin(phase), below = 0;
        for (float strength : weights) {
            out[i] += strength * sine;
            below = std::exchange(sine, twiceCosine * sine - below);
        }
        out[i] *= 1 + life.flutter * flutter.Next();
    }
    return stroke.Shaped(out);
}

float Slope(const Stroke& stroke, int harmonic)
{
    // Harmonic 2 has 0.04 of the first one's strength at bright 0, and 0.71 at bright 1.
    return std::pow(harmonic, -4.5f + 4 * stroke.bright);
}

float Resonance(float hz, float centre, float width)
{
    return 1 / (1 + std::pow((hz - centre) / width, 2.f));
}

Signal Tone(const Stroke& stroke, Dice& dice)
{
    // High harmonics fade sooner: by the end the divisor is 2 for harmonic 1 and 10 for harmonic
    // 9.
    return Harmonics(stroke, dice, {}, [&](int n, float, float gone) { return Slope(stroke, n) / (1 + gone * n); });
}

Signal Chip(const Stroke& stroke, Dice& dice)
{
    return Harmonics(stroke, dice, {}, [&](int n, float, float) { return n % 2 * Slope(stroke, n); });
}

Signal Squeak(const Stroke& stroke, Dice& dice)
{
    return Harmonics(stroke, dice, {0.9f, 0.6f}, [&](int n, float, float) { return Slope(stroke, n); });
}

/// The twang comes from a resonance that swings with the wobble.
Signal Spring(const Stroke& stroke, Dice& dice)
{
    return Harmonics(stroke, dice, {}, [&](int n, float hz, float gone) {
        // `len * gone` is the time in seconds, so this swing keeps step with the wobble in
        // Harmonics. From a first pitch of 170 Hz the centre moves between 374 and 986 Hz.
        const float swing = std::sin(tau * stroke.rate * stroke.len * gone);
        return Slope(stroke, n) * (0.3f + 3 * Resonance(hz, stroke.hz[0] * (4 + 1.8f * swing), 220));
    });
}

Signal Motor(const Stroke& stroke, Dice& dice)
{
    return Harmonics(stroke, dice, {0.25f, 0.25f}, [&](int n, float hz, float gone) {
        const float whine = n == 7 || n == 11 ? 4 : 1, turn = std::sin(tau * stroke.rate * stroke.len * gone);
        return Slope(stroke, n) * whine * (0.4f + Resonance(hz, 900, 500)) * (1 + 0.25f * turn);
    });
}

Signal Buzz(const Stroke& stroke, Dice& dice)
{
    return Harmonics(stroke, dice, {0.35f, 0.35f},
                     [&](int n, float hz, float) { return Slope(stroke, n) * (0.5f + 2 * Resonance(hz, 1500, 900)); });
}

Signal Horn(const Stroke& stroke, Dice& dice)
{
    return Harmonics(stroke, dice, {0.08f, 0.08f},
                     [&](int n, float hz, float) { return Slope(stroke, n) * (0.3f + 3 * Resonance(hz, 1300, 500)); });
}

/// A small throat gliding through its vowels.
Signal Call(const Stroke& stroke, Dice& dice)
{
    // The first three formants of a, e, i, o, u and a hum.
    constexpr float formants[][3] = {{950, 1450, 3000}, {600, 2250, 3100}, {350, 2800, 3500},
                                     {560, 950, 2900},  {380, 850, 2700},  {260, 500, 2400}};
    const auto vowel = [&](size_t index) {
        // A letter's position in the string is its row in `formants`, so `vowels` needs at least
        // one letter, and each must be among these six. The clamp serves `from + 1` at the last
        // vowel.
        return formants[std::string_view("aeioum").find(stroke.vowels[std::min(index, stroke.vowels.size() - 1)])];
    };
    return Harmonics(stroke, dice, {0.5f * stroke.bright, 0.2f}, [&](int n, float hz, float gone) {
        const float place = gone * (stroke.vowels.size() - 1);
        const size_t from = static_cast<size_t>(place);
        float sum = 0.02f;
        for (int k = 0; k < 3; ++k)
            sum += Resonance(hz, std::lerp(vowel(from)[k], vowel(from + 1)[k], place - from), 110 + 50 * k) / (1 + k);
        return sum * std::pow(n, 1.5f * stroke.bright - 1.5f);
    });
}

} // namespace

std::vector<Voice> PitchedVoices()
{
    return {
        {"pop", "hz=330>900 len=.06 attack=.002 bright=.2", Tone},
        {"drip", "hz=750>900>1700 len=.09 attack=.001 bright=0", Tone},
        {"tone", "hz=A5 len=.2 attack=.006", Tone},
        {"chirp", "hz=2400>3400>2700 len=.08 attack=.015 hold=.3 bright=.1 rate=45 wobble=.6", Tone},
        {"chip", "hz=A5 len=.15 attack=.003 bright=.65", Chip},
        {"squeak", "hz=900>1300>1100 len=.16 attack=.025 hold=.4 bright=.6", Squeak},
        {"spring", "hz=170>260 len=.5 attack=.003 bright=.7 rate=15 wobble=1.6", Spring},
        {"motor", "hz=110 len=.8 attack=.06 hold=.8 bright=.8 rate=22", Motor},
        {"buzz", "hz=200 len=.8 attack=.1 hold=.6 bright=.8 rate=5 wobble=.7", Buzz},
        {"horn", "hz=420 len=.2 attack=.015 hold=.75 bright=.75", Horn},
        {"call", "hz=420>520>380 len=.35 attack=.04 hold=.55", Call},
    };
}

} // namespace pack::sound
