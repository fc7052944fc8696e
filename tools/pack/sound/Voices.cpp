/*
 * Works out a stroke's pitch and loudness over time, for voices to use while they render.
 */
#include "tools/pack/sound/Voices.h"

#include <algorithm>
#include <cmath>

namespace pack::sound {

float Stroke::PitchAt(size_t sample) const
{
    // Needs at least one pitch. After `len` the last one holds.
    const float place = std::min(Seconds(sample) / len, 1.f) * (hz.size() - 1);
    const size_t from = static_cast<size_t>(place), to = std::min(from + 1, hz.size() - 1);
    // Interpolates by ratio, so that halfway from 200 to 400 Hz is 283, not 300.
    return hz[from] * std::pow(hz[to] / hz[from], place - from);
}

Signal Stroke::Shaped(Signal steady) const
{
    constexpr float shortestDecay = 0.004f;
    const float rise = std::min(attack, 0.8f * len);
    // A `hold` of 1 would leave no decay and divide by zero below, hence the minimum.
    const float decay = std::max((len - rise) * (1 - hold), shortestDecay);
    steady.resize(Samples(len));
    for (size_t i = 0; i < steady.size(); ++i) {
        const float in = std::min(Seconds(i) / rise, 1.f), out = std::min((len - Seconds(i)) / decay, 1.f);
        steady[i] *= in * in * (3 - 2 * in) * out * out;
    }
    return steady;
}

} // namespace pack::sound
