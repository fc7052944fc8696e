/*
 * Holds the signal tools the sounds are built with: seeded random numbers, filters, mixing,
 * loudness and an artificial room. Filters, drifts and delays carry state from sample to sample,
 * so each instance must be fed one signal in order.
 */
#include "tools/pack/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace pack::sound {
namespace {

/// Far below hearing, yet keeps decaying filters out of the processor's slow subnormal numbers.
constexpr float whisper = 1e-18f;

// A ring buffer: Out gives what was pushed a full length ago, so it must be read before Push
// overwrites that place.
class Delay {
public:
    explicit Delay(float seconds) : line(Samples(seconds)) {}

    float Out() const { return line[at]; }
    void Push(float in)
    {
        line[at] = in;
        at = at + 1 == line.size() ? 0 : at + 1;
    }

private:
    Signal line;
    size_t at = 0;
};

} // namespace

float Decibels(float decibels)
{
    return std::pow(10.f, decibels / 20);
}
float Semitones(float semitones)
{
    return std::exp2(semitones / 12);
}

Dice::Dice(std::string_view name)
{
    // Each letter reseeds the generator from its own last output, so the order of letters counts
    // too. The unsigned type keeps letters above 127 from filling the upper bits with ones.
    for (unsigned char letter : name)
        generator = engine::Generator(std::uint64_t{generator.Next()} << 8 | letter);
}

float Drift::Next()
{
    share += step;
    if (share >= 1) {
        share = 0;
        from = to;
        to = dice.Noise();
    }
    // The curve is flat at both ends, so it passes from one target to the next without a kink.
    return from + (to - from) * share * share * (3 - 2 * share);
}

void Filter::Tune(float hz, float q)
{
    // The tangent grows without bound towards half the sample rate, hence the cap at 0.45 of it.
    // The filter's state is left alone, which lets it be retuned while running.
    gain = std::tan(tau / 2 * std::min(hz / sampleRate, 0.45f));
    damping = 1 / q;
    scale = 1 / (1 + gain * (gain + damping));
}

// Advances the filter by one sample, so call just one of Low, Band and High for each sample.
void Filter::Step(float in)
{
    band = scale * (bandState + gain * (in + whisper - lowState));
    low = lowState + gain * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
}

float Filter::Low(float in)
{
    Step(in);
    return low;
}

float Filter::Band(float in)
{
    Step(in);
    // The factor makes the gain 1 at the tuned frequency, whatever the q.
    return band * damping;
}

float Filter::High(float in)
{
    Step(in);
    return in - band * damping - low;
}

void Mix(Signal& into, const Signal& part, float gain, size_t start)
{
    into.resize(std::max(into.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += part[i] * gain;
}

void Scale(Signal& signal, float gain)
{
    for (float& sample : signal)
        sample *= gain;
}

void Soften(Signal& sound)
{
    Filter rumble(45), shrill(9500, 0.6f);
    for (float& sample : sound)
        sample = shrill.Low(rumble.High(sample));
}

float Peak(const Signal& signal)
{
    float peak = 0;
    for (float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

std::vector<float> Strengths(const Signal& signal, float window)
{
    Filter bass(120, 0.5f), presence(3000, 0.6f);
    // energy[i] is the sum over the first i samples, so any window costs one subtraction; doubles
    // keep small differences of large sums exact enough.
    std::vector<double> energy{0};
    for (float sample : signal) {
        const float heard = bass.High(sample) + presence.Band(sample);
        energy.push_back(energy.back() + heard * heard);
    }
    const size_t width = Samples(window);
    std::vector<float> strengths;
    // Windows overlap by three quarters, and must span at least 4 samples for the step to be above
    // 0. One that runs past the end is still divided by its full width: a steady 0.03 s sound in a
    // 0.12 s window counts half.
    for (size_t start = 0; start < signal.size(); start += width / 4)
        strengths.push_back(std::sqrt((energy[std::min(start + width, signal.size())] - energy[start]) / width));
    return strengths;
}

float Loudness(const Signal& signal, float window)
{
    return Peak(Strengths(signal, window));
}

Signal Normalised(Signal signal)
{
    constexpr float moment = 0.04f, silence = 1e-7f;
    if (const float loudness = Loudness(signal, moment); loudness > silence)
        Scale(signal, 1 / loudness);
    return signal;
}

Signal Reverberation(const Signal& signal, float seconds, float size)
{
    struct Wall {
        Delay delay;
        float kept;
        float dull = 0;
    };
    std::vector<Wall> walls;
    for (float time : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0599f, 0.0677f, 0.0793f})
        walls.push_back({Delay(time * size), Decibels(-60 * time * size / seconds)});
    // Each is an all-pass: it smears a click over time yet keeps the balance of frequencies.
    std::vector<Delay> diffusers;
    for (float time : {0.0048f, 0.0036f, 0.0127f, 0.0093f})
        diffusers.emplace_back(time * size);
    Filter bass(220), treble(5000);

    Signal out(signal.size() + Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        float in = treble.Low(bass.High(i < signal.size() ? signal[i] : 0)) + whisper;
        for (Delay& diffuser : diffusers) {
            const float fed = in + 0.65f * diffuser.Out();
            in = diffuser.Out() - 0.65f * fed;
            diffuser.Push(fed);
        }
        float sum = 0;
        for (Wall& wall : walls) {
            // Loses treble on each round, so high tones die first. All walls are read before any
            // is pushed, as each push needs the whole sum.
            wall.dull += 0.65f * (wall.delay.Out() * wall.kept - wall.dull);
            sum += wall.dull;
        }
        // Every wall feeds every other (a Householder reflection), which thickens the echoes without adding energy.
        float sign = 1;
        for (Wall& wall : walls) {
            out[i] += 0.25f * sign * wall.dull;
            wall.delay.Push(in + wall.dull - 2 * sum / walls.size());
            sign = -sign;
        }
    }
    return out;
}

} // namespace pack::sound
