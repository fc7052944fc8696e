/*
 * Makes voices out of filtered noise and random events. Air gives a steady rush, Scatter strews
 * small events such as bursts and bubbles over the stroke, and Slips drives resonances with
 * irregular jerks. Most voices lay one of these over another with Blend and shape the result by
 * the stroke, and the table at the end ties each function to its name and default settings. All
 * chance comes from the Dice passed in, so the order of the calls is part of the sound.
 */
#include "tools/pack/sound/Voices.h"

#include <cmath>

namespace pack::sound {
namespace {

/// Noise around the stroke's pitch, its strength wavering by the share `rough`, `rate` times a second.
Signal Air(const Stroke& stroke, Dice& dice, float q, float rough, float rate)
{
    // The 1000 is only a start: both filters are tuned at sample 0, before their first use.
    Filter band(1000), top(1000);
    Drift waver(rate, dice);
    Signal out(Samples(stroke.len));
    for (size_t i = 0; i < out.size(); ++i) {
        // Retuning every 16 samples is enough to follow a glide and saves work on the others.
        if (i % 16 == 0) {
            band.Tune(stroke.PitchAt(i), q);
            // Brightness opens the upper limit from one to five times the pitch: 0.5 puts it at
            // three times.
            top.Tune(stroke.PitchAt(i) * (1 + 4 * stroke.bright), 0.6f);
        }
        out[i] = top.Low(band.Band(dice.Noise())) * (1 + rough * waver.Next());
    }
    return Normalised(out);
}

/// Small events at random moments, most of them faint, up to `spread` semitones from the stroke's pitch.
template <typename Make>
Signal Scatter(const Stroke& stroke, Dice& dice, float spread, Make make)
{
    Signal out;
    // The logarithm of a number up to 1 is never positive, so subtracting it moves time on. The
    // gaps average about 1 / rate, so a rate of 260 over 0.2 seconds gives some 52 events. The
    // lower limit of 0.001 keeps the logarithm finite and a gap below 7 / rate.
    for (float time = 0; time < stroke.len; time -= std::log(dice.Between(0.001f, 1)) / stroke.rate) {
        const Signal event = make(stroke.PitchAt(Samples(time)) * dice.Detune(spread));
        // The cube makes most events faint: half the draws add less than 0.125 to the floor of
        // 0.08.
        Mix(out, event, 0.08f + std::pow(dice.Between(0, 1), 3.f), Samples(time));
    }
    return Normalised(out);
}

Signal Burst(Dice& dice, float hz, float q, float seconds)
{
    Filter band(hz, q), top(3 * hz);
    Signal out(Samples(seconds));
    // The burst dies away by its own length, to about 0.0025 of its strength at the end.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = top.Low(band.Band(dice.Noise())) * std::exp(-6 * Seconds(i) / seconds);
    return out;
}

Signal Crackles(const Stroke& stroke, Dice& dice, float q, float seconds)
{
    return Scatter(stroke, dice, 13, [&](float hz) { return Burst(dice, hz, q, seconds); });
}

/// A bubble rings for a number of cycles, and rises in pitch as it nears the surface.
Signal Bubbles(const Stroke& stroke, Dice& dice, float cycles)
{
    return Scatter(stroke, dice, 12, [&](float hz) {
        // The length follows from the pitch: 42 cycles at 900 Hz last 47 milliseconds, so higher
        // bubbles are shorter.
        Signal out(Samples(cycles / hz));
        const float rise = dice.Between(0.2f, 0.9f);
        for (size_t i = 0; i < out.size(); ++i) {
            const float share = static_cast<float>(i) / out.size();
            // The half makes the frequency itself grow evenly by the factor 1 + rise * share: a
            // rise of 0.5 ends at one and a half times the starting pitch. The last factor fades
            // the first cycle in, so the bubble does not start with a click.
            out[i] = std::sin(tau * cycles * share * (1 + rise * share / 2)) * std::exp(-6 * share) *
                     std::min(share * cycles, 1.f);
        }
        return out;
    });
}

/// Two surfaces that stick and slip `rate` times a second, shaking a body with three resonances.
Signal Slips(const Stroke& stroke, Dice& dice, float q, float uneven)
{
    constexpr float modes[] = {1, 1.73f, 2.9f};
    std::vector<Filter> body(std::size(modes), Filter(1000));
    Drift pace(14, dice);
    Signal out(Samples(stroke.len));
    // A full phase makes the first slip come at once.
    float phase = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const float hz = stroke.PitchAt(i);
        // The slips quicken with the square of the pitch: a glide from 600 to 800 Hz raises their
        // rate by 1.78.
        phase += stroke.rate / sampleRate * (1 + 0.2f * pace.Next()) * std::pow(hz / stroke.hz[0], 2.f);
        float slip = 0;
        if (phase >= 1) {
            // The next slip comes early or late by this share of a period. Creak's 0.08 keeps the
            // slips nearly regular, while Scrape's 0.9 scatters them.
            phase = uneven * dice.Noise();
            slip = dice.Between(0.4f, 1);
        }
        float gain = 1;
        // Each higher resonance is weaker by the brightness, so 0.5 gives gains of 1, 0.5 and
        // 0.25.
        for (size_t mode = 0; mode < body.size(); ++mode, gain *= stroke.bright) {
            body[mode].Tune(hz * modes[mode], q);
            // Between slips the filters are fed zeros and go on ringing, so they have to run for
            // every sample.
            out[i] += body[mode].Band(slip) * gain;
        }
    }
    return Normalised(out);
}

Signal Blend(const Stroke& stroke, Signal main, const Signal& bed, float bedGain)
{
    // `main` is a copy, so the caller's signal stays as it was. Shaping after the mix gives both
    // sounds the same envelope.
    Mix(main, bed, bedGain);
    return stroke.Shaped(main);
}

Signal Paper(const Stroke& stroke, Dice& dice)
{
    // Made in a statement of its own, here and in the other blended voices, because C++ does not
    // fix the order in which arguments are evaluated and both sounds draw on the same dice.
    const Signal creases = Crackles(stroke, dice, 1.2f, 0.007f);
    return Blend(stroke, creases, Air(stroke, dice, 0.6f, 0.7f, 45), 0.8f);
}

Signal Crinkle(const Stroke& stroke, Dice& dice)
{
    const Signal creases = Crackles(stroke, dice, 3, 0.009f);
    return Blend(stroke, creases, Air(stroke, dice, 0.8f, 0.8f, 30), 0.2f);
}

Signal Crunch(const Stroke& stroke, Dice& dice)
{
    return stroke.Shaped(Crackles(stroke, dice, 2, 0.016f));
}
Signal Cloth(const Stroke& stroke, Dice& dice)
{
    // Here, as in Hiss and Whoosh, the stroke's rate is the speed at which the noise wavers, not a
    // number of events.
    return stroke.Shaped(Air(stroke, dice, 0.45f, 0.55f, stroke.rate));
}
Signal Hiss(const Stroke& stroke, Dice& dice)
{
    return stroke.Shaped(Air(stroke, dice, 0.8f, 0.12f, stroke.rate));
}
Signal Whoosh(const Stroke& stroke, Dice& dice)
{
    return stroke.Shaped(Air(stroke, dice, 2.6f, 0.15f, stroke.rate));
}
Signal Clap(const Stroke& stroke, Dice& dice)
{
    // A burst has its own decay and is not shaped, so `attack` and `hold` do nothing here, and
    // only the first pitch of a glide counts.
    return Burst(dice, stroke.hz[0], 2.2f, stroke.len);
}
Signal Creak(const Stroke& stroke, Dice& dice)
{
    return stroke.Shaped(Slips(stroke, dice, 14, 0.08f));
}

Signal Scrape(const Stroke& stroke, Dice& dice)
{
    const Signal slips = Slips(stroke, dice, 8, 0.9f);
    return Blend(stroke, slips, Air(stroke, dice, 0.9f, 0.4f, 35), 0.6f);
}

Signal Peel(const Stroke& stroke, Dice& dice)
{
    const Signal slips = Slips(stroke, dice, 3, 0.45f);
    return Blend(stroke, slips, Air(stroke, dice, 0.8f, 0.6f, 70), 0.45f);
}

Signal Pour(const Stroke& stroke, Dice& dice)
{
    const Signal bubbles = Bubbles(stroke, dice, 42);
    // A brighter stroke has more rush behind its bubbles, and at 0 the bubbles are left alone.
    return Blend(stroke, bubbles, Air(stroke, dice, 0.5f, 0.6f, 25), 0.5f * stroke.bright);
}

Signal Squish(const Stroke& stroke, Dice& dice)
{
    // Nine cycles are over in about 8 milliseconds at 1100 Hz, which makes short plops where
    // Pour's bubbles ring.
    const Signal bubbles = Bubbles(stroke, dice, 9);
    return Blend(stroke, bubbles, Air(stroke, dice, 3, 0.9f, 80), 0.6f);
}

Signal Fire(const Stroke& stroke, Dice& dice)
{
    Stroke flames = stroke;
    // The roar lies at a tenth of the pitch, 240 Hz under crackles at 2400, and holds still even
    // if the stroke glides.
    flames.hz = {stroke.hz[0] / 10};
    const Signal roar = Air(flames, dice, 0.5f, 0.45f, 9);
    return Blend(stroke, roar, Crackles(stroke, dice, 1.5f, 0.008f), 0.7f);
}

} // namespace

std::vector<Voice> NoisyVoices()
{
    // The defaults are written and read like a recipe's own settings. Each entry gives `hz`,
    // without which a layer would have no pitch to play, and what it leaves out keeps the value a
    // new stroke has.
    return {
        {"paper", "hz=2600 len=.2 attack=.025 rate=260", Paper},
        {"crinkle", "hz=3400 len=.3 attack=.03 hold=.3 rate=220", Crinkle},
        {"crunch", "hz=1700 len=.14 attack=.002 rate=320", Crunch},
        {"cloth", "hz=1100 len=.25 attack=.06 rate=28", Cloth},
        {"hiss", "hz=4000 len=.4 attack=.03 hold=.4 rate=20", Hiss},
        {"whoosh", "hz=450>1500>700 len=.3 attack=.12 bright=.3 rate=20", Whoosh},
        {"clap", "hz=1200 len=.05", Clap},
        {"creak", "hz=600>800 len=.4 attack=.05 hold=.6 rate=45", Creak},
        {"scrape", "hz=700 len=.3 attack=.04 hold=.5 rate=260", Scrape},
        {"peel", "hz=1500>2200 len=.3 attack=.03 hold=.6 rate=170", Peel},
        {"pour", "hz=900 len=.8 attack=.05 hold=.5 rate=110", Pour},
        {"squish", "hz=1100>600 len=.16 attack=.008 rate=240", Squish},
        {"fire", "hz=2400 len=2 attack=.02 hold=1 rate=32", Fire},
    };
}

} // namespace pack::sound
