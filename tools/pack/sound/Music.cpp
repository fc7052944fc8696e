/*
 * Renders a whole score as one stereo ring and cuts it into a clip per segment. Record plays each
 * part, brings it to its level, pans it into the mix, adds the hall and folds what rings on past
 * the end back onto the beginning. The folding has to follow the reverberation, whose tail it
 * wraps, and the final loudness is set last. CompileMusic then encodes the stretches between the
 * segments' ends.
 */
#include "tools/pack/sound/Music.h"

#include "tools/pack/sound/Codec.h"
#include "tools/pack/sound/Score.h"
#include "tools/pack/sound/Words.h"

#include <cmath>

namespace pack::sound {
namespace {

constexpr float musicDecibels = -24;
constexpr float hallSeconds = 2.2f;

/// Brings the signals together to a loudness, measured while they play rather than while they rest.
void SetLoudness(std::vector<Signal>& channels, float decibels)
{
    double energy = 0, count = 0;
    for (const Signal& channel : channels) {
        const std::vector<float> strengths = Strengths(channel, 0.4f);
        // Stretches weaker than a fifth of the strongest count as rests. The floor leaves a silent
        // channel with no counted stretch at all.
        const float resting = std::max(Peak(strengths) / 5, 1e-6f);
        for (float strength : strengths) {
            if (strength > resting) {
                energy += strength * strength;
                ++count;
            }
        }
    }
    // All channels get the same factor, which keeps the balance between them. A measured strength
    // of 0.25 brought to -24 decibels, about 0.063, is scaled by about 0.25. If nothing counted,
    // the factor is 0 and avoids a division by zero.
    for (Signal& channel : channels)
        Scale(channel, count > 0 ? Decibels(decibels) / std::sqrt(energy / count) : 0);
}

/// The whole piece in stereo, with what rings on after its end laid under its beginning.
std::vector<Signal> Record(const Score& score)
{
    const size_t length = Samples(score.segments.back().end);
    std::vector<Signal> stereo(2, Signal(length));
    for (const Score::Part& part : score.parts) {
        std::vector<Signal> track{Perform(part.instrument, part.notes)};
        SetLoudness(track, part.level);
        // Turns a pan from -1 to 1 into an angle from 0 to a quarter turn. The squares of cosine
        // and sine add up to 1, so a part keeps its power wherever it sits: the middle gives 0.71
        // on both sides.
        const float angle = (part.pan + 1) * tau / 8;
        Mix(stereo[0], track[0], std::cos(angle));
        Mix(stereo[1], track[0], std::sin(angle));
    }
    float hallSize = 1;
    for (Signal& channel : stereo) {
        Mix(channel, Reverberation(channel, hallSeconds, hallSize), score.room);
        // The second channel gets a slightly larger hall, so the two sides do not ring alike.
        hallSize *= 1.13f;
        Soften(channel);
        // The remainder lets a tail longer than the piece wrap round more than once. This has to
        // come before the resize, which cuts the tail off.
        for (size_t i = length; i < channel.size(); ++i)
            channel[i % length] += channel[i];
        channel.resize(length);
    }
    SetLoudness(stereo, musicDecibels);
    return stereo;
}

} // namespace

std::vector<PackedClip> CompileMusic(const std::string& file, const std::string& text)
{
    const Score score = ReadScore(file, text);
    std::vector<PackedClip> clips;
    try {
        const std::vector<Signal> stereo = Record(score);
        size_t start = 0;
        for (const Score::Segment& segment : score.segments) {
            const size_t end = Samples(segment.end);
            clips.push_back(EncodeArc(segment.name, segment.line, stereo, start, end));
            // Each segment starts on the very sample where the last one ended, so none is lost or
            // doubled between them.
            start = end;
        }
    } catch (const Mistake& mistake) {
        // The number of finished clips is also the index of the segment that failed. A mistake
        // made while recording is reported at the first segment.
        throw Error(file, score.segments[clips.size()].line, mistake.what());
    }
    return clips;
}

} // namespace pack::sound
