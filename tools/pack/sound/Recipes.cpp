/*
 * Turns each line of recipes into one encoded clip per name. Cook mixes the layers, adds the room,
 * filters the result, then either trims the tail or closes the loop, and sets the loudness last,
 * because each earlier step changes it. The dice are seeded with the clip's name, so the names of
 * one pattern share a recipe but not their random details.
 */
#include "tools/pack/sound/Recipes.h"

#include "tools/pack/sound/Codec.h"
#include "tools/pack/sound/Layer.h"
#include "tools/pack/sound/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pack::sound {
namespace {

/// Every clip is brought to this loudness, or as near as the headroom allows, before its own `level` applies.
constexpr float evenDecibels = -19, headroomDecibels = -4;
/// The ear sums a sound up over about this many seconds.
constexpr float hearingWindow = 0.12f;
constexpr float inaudibleDecibels = -54;
constexpr float shortestOverlap = 0.02f;

/// What follows the `|` of a recipe.
struct Finish {
    // A `loop` of 0 marks a clip that plays once; otherwise it is the length in seconds.
    float level = 0, room = 0.1f, loop = 0;
};

/// "tap{1..3}" is tap1, tap2 and tap3; "tap{,2}" is tap and tap2.
std::vector<std::string> Names(const std::string& pattern)
{
    if (!pattern.ends_with('}'))
        return {ClipName(pattern)};
    const auto [stem, endings] = Halves(pattern.substr(0, pattern.size() - 1), '{');
    std::vector<std::string> names;
    for (const std::string& ending : Split(endings, ',')) {
        const size_t dots = ending.find("..");
        if (dots == ending.npos) {
            names.push_back(ClipName(stem + ending));
            continue;
        }
        const int first = Number(ending.substr(0, dots), 0, 99), last = Number(ending.substr(dots + 2), first, 99);
        for (int number = first; number <= last; ++number)
            names.push_back(ClipName(stem + std::to_string(number)));
    }
    return names;
}

void TrimTail(Signal& sound)
{
    const float inaudible = Peak(sound) * Decibels(inaudibleDecibels);
    // The limit follows the peak: a peak of 0.5 cuts what lies below about 0.001. With `<=`, pure
    // silence is removed entirely instead of being kept whole.
    while (!sound.empty() && std::abs(sound.back()) <= inaudible)
        sound.pop_back();
    const size_t fade = std::min(Samples(0.01), sound.size() / 4);
    for (size_t i = 0; i < fade; ++i)
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / fade;
}

/// Cuts the sound to `length` and fades what followed into its beginning, so that the end leads straight on.
void CloseLoop(Signal& sound, size_t length)
{
    // `sound` must be at least `length` long, or the subtraction wraps around; Cook checks this
    // first.
    const size_t overlap = std::min(sound.size() - length, length / 2);
    for (size_t i = 0; i < overlap; ++i) {
        // Sine and cosine squared add up to 1, which keeps the power even across the fade. At i =
        // 0 the first sample becomes sound[length], the very one that followed the last sample
        // kept.
        const float angle = tau / 4 * i / overlap;
        sound[i] = sound[i] * std::sin(angle) + sound[length + i] * std::cos(angle);
    }
    sound.resize(length);
}

PackedClip Cook(const std::string& name, int line, const std::string& recipe)
{
    const auto [layers, settings] = Halves(recipe + (recipe.find('|') == recipe.npos ? "|" : ""), '|');
    Finish finish;
    for (const std::string& word : Words(settings))
        Apply(word, {{"level", finish.level, -30, 20}, {"room", finish.room, 0, 1}, {"loop", finish.loop, 0.05f, 20}});

    // The layers share these dice in the order written.
    Dice dice(name);
    Signal sound;
    for (const std::string& layer : Split(layers, '+'))
        Mix(sound, PlayLayer(layer, dice));
    // Taken before the room lengthens the sound, so that a loop's overlap is made of the layers
    // themselves and not of a dying echo.
    const size_t dryLength = sound.size();
    Mix(sound, Reverberation(sound, 0.15f + 1.5f * finish.room, 0.3f + 0.7f * finish.room), finish.room);
    Soften(sound);
    if (finish.loop == 0) {
        TrimTail(sound);
    } else if (dryLength >= Samples(finish.loop + shortestOverlap)) {
        sound.resize(dryLength);
        CloseLoop(sound, Samples(finish.loop));
    } else {
        throw Mistake(fmt::format("the sound must outlast its loop by {} seconds or more", shortestOverlap));
    }

    // Near silence is left as it is, since dividing by its loudness would blow it up. Otherwise
    // the smaller gain wins: at loudness 0.1 and peak 0.8 the headroom allows 0.79, though even
    // loudness asks for 1.12.
    if (Peak(sound) > Decibels(inaudibleDecibels))
        Scale(sound, Decibels(finish.level) * std::min(Decibels(evenDecibels) / Loudness(sound, hearingWindow),
                                                       Decibels(headroomDecibels) / Peak(sound)));
    return finish.loop > 0 ? EncodeArc(name, line, {sound}, 0, sound.size()) : Encode(name, line, {sound});
}

} // namespace

std::vector<PackedClip> CompileRecipes(const std::string& file, const std::string& text)
{
    std::vector<PackedClip> clips;
    ReadLines(file, text, [&](const std::string& line, int number) {
        const auto [pattern, recipe] = Halves(line, '=');
        for (const std::string& name : Names(pattern))
            clips.push_back(Cook(name, number, recipe));
    });
    return clips;
}

} // namespace pack::sound
