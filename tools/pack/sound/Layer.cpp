/*
 * Turns the text of one layer into a signal. PlayLayer looks up the voice named by the first word,
 * lets Set apply the voice's defaults and then the text's own words, and has Sequence lay out the
 * strokes in time. A voice with a function renders and mixes each stroke, while an instrument gets
 * them all at once as notes. Every random choice draws on the one Dice passed along, so changing
 * the order of the draws changes the sound.
 */
#include "tools/pack/sound/Layer.h"

#include "tools/pack/sound/Soundfont.h"
#include "tools/pack/sound/Voices.h"
#include "tools/pack/sound/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pack::sound {
namespace {

constexpr float concertHz = 440;
// The MIDI key that sounds at `concertHz`.
constexpr int concertKey = 69;
constexpr float longestLayer = 30;

/// A stroke, and when and how often it is played.
struct Layer {
    Stroke stroke;
    // Each entry is a glide through one or more frequencies in hertz.
    std::vector<std::vector<float>> pitches; ///< The strokes take these in turn.
    // Times are in seconds and `step` is in semitones per stroke. `times` at 0 means once for each
    // pitch, `fade` is the gain reached by the last stroke, and `loose` is how far chance may
    // shift pitch, gain and timing.
    float at = 0, gain = 1, times = 0, every = 0.08f, step = 0, fade = 1, loose = 0;
};

struct TimedStroke {
    Stroke stroke;
    float start, gain;
};

/// Replaces `low~high` by a number between the two.
std::string Drawn(const std::string& value, Dice& dice)
{
    // A plain value passes through without using the dice, so it leaves later draws as they were.
    if (value.find('~') == value.npos)
        return value;
    const auto [low, high] = Halves(value, '~');
    return fmt::format("{}", dice.Between(Number(low, -1e5f, 1e5f), Number(high, -1e5f, 1e5f)));
}

std::vector<float> Glide(const std::string& text, Dice& dice)
{
    std::vector<float> points;
    for (const std::string& point : Split(text, '>')) {
        // Key names are tried first, and anything else has to be a frequency or a range of them.
        // Key 81 lies 12 semitones above 69 and gives 880 Hz.
        const auto key = Key(point);
        points.push_back(key ? concertHz * Semitones(*key - concertKey) : Number(Drawn(point, dice), 20, 12000));
    }
    return points;
}

// Applies one `name=value` word. A later word overwrites an earlier one, which is how a recipe
// overrides its voice's defaults.
void Set(Layer& layer, const std::string& word, Dice& dice)
{
    Stroke& stroke = layer.stroke;
    const auto [name, value] = Halves(word, '=');
    if (name == "hz") {
        // A new `hz` replaces the default pitches instead of adding to them. "hz=C5,E5>G5" gives
        // two strokes, the second gliding.
        layer.pitches.clear();
        for (const std::string& glide : Split(value, ','))
            layer.pitches.push_back(Glide(glide, dice));
    } else if (name == "say") {
        if (value.empty() || value.find_first_not_of("aeioum") != value.npos)
            throw Mistake("'say' takes the letters a, e, i, o, u and m");
        stroke.vowels = value;
    } else {
        // Ranges are drawn before Apply sees the value, so the limits in the table hold for the
        // number drawn.
        Apply(name + "=" + Drawn(value, dice), {{"len", stroke.len, 0.005f, 10},
                                                {"attack", stroke.attack, 0.0005f, 10},
                                                {"hold", stroke.hold, 0, 1},
                                                {"bright", stroke.bright, 0, 1},
                                                {"rate", stroke.rate, 0.1f, 5000},
                                                {"wobble", stroke.wobble, 0, 12},
                                                {"at", layer.at, 0, 10},
                                                {"gain", layer.gain, 0, 10},
                                                {"times", layer.times, 1, 500},
                                                {"every", layer.every, 0, 5},
                                                {"step", layer.step, -12, 12},
                                                {"fade", layer.fade, 0.001f, 100},
                                                {"loose", layer.loose, 0, 1}});
    }
}

std::vector<TimedStroke> Sequence(const Layer& layer, Dice& dice)
{
    // With two pitches and `times=5` the strokes take them as 1, 2, 1, 2, 1. There has to be at
    // least one pitch, as the remainder below divides by their number.
    const size_t count = layer.times > 0 ? std::lround(layer.times) : layer.pitches.size();
    std::vector<TimedStroke> strokes;
    float time = layer.at;
    for (size_t i = 0; i < count; ++i) {
        Stroke stroke = layer.stroke;
        stroke.hz = layer.pitches[i % layer.pitches.size()];
        const float shift = Semitones(layer.step * i) * dice.Detune(5 * layer.loose);
        // One shift serves the whole glide and so keeps its shape, except where the limits cut in.
        for (float& hz : stroke.hz)
            hz = std::clamp(hz * shift, 20.f, 12000.f);
        // Falls by equal ratios: a fade of 0.25 over three strokes gives 1, 0.5 and 0.25. The
        // first is set apart because a single stroke would divide zero by zero.
        const float faded = i == 0 ? 1 : std::pow(layer.fade, i / (count - 1.f));
        // Looseness only ever weakens a stroke, at most to 0.3 of its gain.
        strokes.push_back({stroke, time, faded * (1 - layer.loose * dice.Between(0, 0.7f))});
        time += layer.every * (1 + layer.loose * dice.Noise());
    }
    // The settings' own limits would allow 500 strokes 5 seconds apart, the last one starting
    // after 2495 seconds.
    if (strokes.back().start > longestLayer)
        throw Mistake(fmt::format("a layer lasts {} seconds at most", longestLayer));
    return strokes;
}

Signal PlayNotes(int instrument, const std::vector<TimedStroke>& strokes)
{
    std::vector<Note> notes;
    for (const auto& [stroke, start, gain] : strokes) {
        // An instrument plays whole keys and no glides, so the first pitch is rounded: 450 Hz is
        // 0.39 semitones above 440 and becomes key 69.
        const int key = concertKey + std::lround(12 * std::log2(stroke.hz[0] / concertHz));
        // Brightness sets the velocity between 40 and 120, and the gain then lowers it by its
        // square root: 0.5 and 0.25 give 80 * 0.5 = 40. It stays at 1 or more because MIDI takes a
        // velocity of 0 as letting go.
        const int velocity = std::clamp<int>((40 + 80 * stroke.bright) * std::sqrt(gain), 1, 127);
        notes.push_back({key, velocity, start, stroke.len});
    }
    // Bars and bells would ring on for seconds after their key is let go.
    const Stroke damper{.len = strokes.back().start + strokes.back().stroke.len * 1.5f, .attack = 0.001f, .hold = 0.5f};
    // With the last stroke starting at 1 second and 0.4 long, the whole is shaped to end at 1.6
    // seconds.
    return damper.Shaped(Perform(instrument, notes));
}

Voice FindVoice(const std::string& name)
{
    // The built-in voices come first, so one of them hides an instrument of the same name.
    for (const auto& family : {StruckVoices(), NoisyVoices(), PitchedVoices()})
        for (const Voice& voice : family)
            if (voice.name == name)
                return voice;
    if (Instrument(name) < 0)
        throw Mistake(fmt::format("unknown voice '{}'", name));
    // The null function tells PlayLayer to use the instrument of that name.
    return {"", "hz=C5 len=.4", nullptr};
}

} // namespace

Signal PlayLayer(const std::string& text, Dice& dice)
{
    const std::vector<std::string> words = Words(text);
    if (words.empty())
        throw Mistake("a layer needs a voice");
    const Voice voice = FindVoice(words[0]);
    Layer layer;
    // The text's own words follow the defaults and so win: "paper len=.5" sets the length to .2
    // and then to .5.
    for (const std::string& word : Words(voice.defaults + text.substr(words[0].size())))
        Set(layer, word, dice);

    const std::vector<TimedStroke> strokes = Sequence(layer, dice);
    Signal out;
    if (voice.play) {
        // Each stroke is normalised before it is mixed, so the gains alone decide how strokes
        // compare, however loud the voice came out.
        for (const auto& [stroke, start, gain] : strokes)
            Mix(out, Normalised(voice.play(stroke, dice)), gain, Samples(start));
    } else {
        out = PlayNotes(Instrument(words[0]), strokes);
    }
    // Overlapping strokes add up, so the sum is normalised again before the layer's own gain is
    // applied.
    out = Normalised(out);
    Scale(out, layer.gain);
    return out;
}

} // namespace pack::sound
