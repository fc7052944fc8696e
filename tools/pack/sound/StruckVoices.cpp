/*
 * Synthesizes the sound of struck bodies from decaying sines and a short burst of filtered noise.
 * StruckVoices lists the voices with pointers to Strike, instantiated per Material; Strike lays
 * the body's modes with Ring, scatters brief random ones among them, mixes in the contact noise
 * and lastly softens the start. The chance in it comes from the Dice passed in, so adding or
 * reordering draws can change existing sounds.
 */
#include "tools/pack/sound/Voices.h"

#include <cmath>
#include <complex>

namespace pack::sound {
namespace {

// The lowest mode must be exactly 1: Strike tests for that value to leave it at full gain and in
// tune.
struct Material {
    std::vector<float> modes; ///< Its resonances, as multiples of the lowest.
    float damping;            ///< How much sooner the higher ones die.
    float beating;            ///< A body that is not quite round has each mode twice, this share apart.
    float clatter;            ///< The strength of the many short resonances of an irregular body.
    float contact;            ///< The strength of the noise of the two surfaces meeting.
};

const Material wood{{1, 1.58f, 2.57f, 3.9f, 4.64f, 6.3f}, 0.7f, 0, 0.55f, 0.25f};
const Material box{{1, 1.47f, 2.09f, 2.56f, 3.4f, 4.9f, 7.1f}, 0.6f, 0, 0.4f, 0.15f};
const Material plastic{{1, 1.31f, 1.83f, 2.41f, 3.1f, 4.2f}, 0.5f, 0, 0.9f, 0.45f};
const Material stone{{1, 1.42f, 1.93f, 2.68f, 3.3f}, 0.3f, 0, 0.8f, 0.7f};
const Material ceramic{{1, 1.72f, 2.33f, 3.05f, 3.91f, 5.2f}, 0.55f, 0.011f, 0.35f, 0.2f};
const Material glass{{1, 2.32f, 4.25f, 6.63f}, 0.6f, 0.003f, 0.1f, 0.08f};
const Material metal{{1, 1.51f, 2.76f, 3.42f, 4.07f, 5.4f, 6.8f}, 0.3f, 0.006f, 0.2f, 0.15f};
const Material tin{{1, 1.59f, 2.14f, 2.3f, 2.65f, 3.16f, 3.6f, 4.45f, 5.7f, 7.2f}, 0.35f, 0.02f, 0.6f, 0.2f};
const Material chime{{1, 2, 3.01f, 4.17f, 5.43f}, 1.1f, 0.0012f, 0, 0.01f};
const Material drum{{1, 1.59f, 2.14f, 2.3f, 2.92f}, 1, 0, 0.25f, 0.15f};
const Material thud{{1, 1.7f, 2.6f}, 0.6f, 0, 0.9f, 0.5f};

constexpr float highestMode = 13000;
constexpr int clatterModes = 14;

/// Adds a sine that falls by 60 dB in `seconds`.
void Ring(Signal& out, float hz, float seconds, float gain)
{
    if (hz > highestMode)
        return;
    // One complex multiplication per sample turns the phase and shrinks the amplitude, to 0.001
    // after `seconds`. The imaginary part starts at 0, so the sine begins without a step; the loop
    // ends early once the amplitude is a millionth.
    const auto turn = std::polar<double>(std::pow(0.001, 1.0 / (seconds * sampleRate)), tau * hz / sampleRate);
    std::complex<double> value = gain;
    for (size_t i = 0; i < out.size() && std::norm(value) > 1e-12; ++i, value *= turn)
        out[i] += value.imag();
}

// The material is a template argument because Voice::play is a plain function pointer with no room
// for one.
template <const Material& material>
Signal Strike(const Stroke& stroke, Dice& dice)
{
    // At bright 1 the tilt is 0 and overtones keep their strength; at 0.5 it is 1.2, which takes
    // mode 2 down to about 0.44.
    const float hz = stroke.hz[0], tilt = 2.4f * (1 - stroke.bright);
    const float brief = std::min(stroke.len * 0.6f, 0.07f);
    Signal out(Samples(stroke.len * 1.2f));
    for (float mode : material.modes) {
        // Where the blow lands decides how much of each overtone it wakes.
        const float gain = mode == 1 ? 1 : std::pow(mode, -tilt) * dice.Between(0.6f, 1.2f);
        const float pitch = hz * mode * (material.clatter > 0 && mode > 1 ? dice.Detune(0.5f) : 1);
        const float seconds = stroke.len / std::pow(mode, material.damping);
        Ring(out, pitch, seconds, gain);
        // The second sine beats against the first: a ceramic mode at 1250 Hz gets a partner 13.75
        // Hz higher, so it throbs about 14 times a second.
        if (material.beating > 0)
            Ring(out, pitch * (1 + material.beating), seconds * 0.8f, gain * 0.35f);
    }
    for (int i = 0; i < clatterModes; ++i) {
        // Lies between 0.41 and 7 times the pitch. The max below keeps modes under 1 from being
        // boosted by the negative power.
        const float mode = std::exp2(dice.Between(-1.3f, 2.8f));
        const float gain = material.clatter * dice.Noise() * std::pow(std::max(mode, 1.f), -tilt);
        Ring(out, hz * mode, brief * dice.Between(0.4f, 1), gain);
    }
    Filter surface(hz * (1.5f + 4 * stroke.bright), 0.6f), top(hz * 12);
    Signal contact(Samples(brief));
    for (size_t i = 0; i < contact.size(); ++i)
        contact[i] = top.Low(surface.Band(dice.Noise())) * std::exp(-9 * Seconds(i) / brief);
    // Dividing by the peak makes the level depend on the material and the stroke, not on how the
    // noise happened to fall.
    Mix(out, contact, 3 * material.contact * stroke.bright / Peak(contact));

    // From 0.3 ms at bright 1 to 2.3 ms at bright 0. It comes after the mixing so that the contact
    // noise fades in too.
    const float rise = 0.0003f + 0.002f * (1 - stroke.bright) * (1 - stroke.bright);
    for (size_t i = 0; i < out.size() && Seconds(i) < rise; ++i)
        out[i] *= Seconds(i) / rise;
    return out;
}

} // namespace

std::vector<Voice> StruckVoices()
{
    return {
        {"wood", "hz=620 len=.11 bright=.6", Strike<wood>},
        {"box", "hz=240 len=.17 bright=.6", Strike<box>},
        {"plastic", "hz=1300 len=.05 bright=.6", Strike<plastic>},
        {"stone", "hz=1500 len=.045 bright=.6", Strike<stone>},
        {"ceramic", "hz=1250 len=.2 bright=.6", Strike<ceramic>},
        {"glass", "hz=1900 len=.45 bright=.55", Strike<glass>},
        {"metal", "hz=1500 len=.4 bright=.6", Strike<metal>},
        {"tin", "hz=480 len=.25 bright=.7", Strike<tin>},
        {"chime", "hz=C6 len=.8 bright=.25", Strike<chime>},
        {"drum", "hz=150 len=.35", Strike<drum>},
        {"thud", "hz=150 len=.12 bright=.4", Strike<thud>},
    };
}

} // namespace pack::sound
