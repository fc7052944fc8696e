/*
 * Reads a score line by line into parts whose notes have times in seconds. A line of chords claims
 * the next bars of the piece, and the part lines after it fill those same bars, so chords and
 * parts must be defined before they are used, and a segment needs its chords before its parts.
 * Steps turns words into spans counted in bars, Play turns spans into notes, and Time turns bars
 * into seconds.
 */
#include "tools/pack/sound/Score.h"

#include "tools/pack/sound/Sounds.h"
#include "tools/pack/sound/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace pack::sound {
namespace {

/// The words of one bar, which share its time equally.
using Bar = std::vector<std::string>;

/// A word with the steps that hold it. Times are in bars from the beginning of the piece.
struct Step {
    std::string word;
    double start, end;
};

// In bars. Absorbs the error of fractions such as 1/3 when positions are compared.
constexpr double rounding = 1e-6;
/// How far a player strays, in seconds and in velocity.
constexpr float looseTime = 0.009f, looseTouch = 4;

/// Fills the bars from `first` to `end`, repeating `bars` as often as needed.
std::vector<Step> Steps(const std::vector<Bar>& bars, size_t first, size_t end)
{
    std::vector<Step> steps;
    for (size_t number = first; number < end; ++number) {
        const Bar& bar = bars[(number - first) % bars.size()];
        for (size_t i = 0; i < bar.size(); ++i) {
            // In "a - b -" the word a lasts from 0 to 0.5 and b from 0.5 to 1. A '-' that opens a
            // later bar holds the step before it across the bar line, and a rest can be held too.
            if (bar[i] != "-")
                steps.push_back({bar[i], number + static_cast<double>(i) / bar.size()});
            else if (steps.empty())
                throw Mistake("'-' has nothing to hold");
            steps.back().end = number + (i + 1.0) / bar.size();
        }
    }
    return steps;
}

class ScoreReader {
public:
    void Read(const std::string& line, int number)
    {
        const std::vector<std::string> words = Words(line);
        // The colon must touch the name, as the first word alone decides what a line is.
        if (words[0].ends_with(':')) {
            const auto [name, bars] = Halves(line, ':');
            ReadBars(name, bars);
        } else if (words[0] == "piece" && score.segments.empty()) {
            // Accepted only before the first segment, because note times are worked out with these
            // values as the bars are read.
            for (size_t i = 1; i < words.size(); ++i)
                Apply(words[i], {{"tempo", score.tempo, 30, 300},
                                 {"beats", score.beats, 1, 12},
                                 {"swing", score.swing, 0.5f, 0.75f},
                                 {"room", score.room, 0, 1}});
        } else if (words[0] == "part" && words.size() >= 3) {
            ReadPart(words);
        } else if (words[0] == "chord" && words.size() >= 3) {
            ReadChord(words);
        } else if (words[0] == "segment" && words.size() == 2) {
            score.segments.push_back({ClipName(words[1]), number});
            // Leaves the span of bars empty, so that a part line ahead of the segment's chords is
            // refused.
            firstBar = endBar;
        } else {
            throw Mistake(
                "expected 'piece' (first), 'part NAME INSTRUMENT', 'chord NAME NOTES', 'segment NAME' or bars");
        }
    }

    Score score;

private:
    static int KeyOf(const std::string& word)
    {
        if (const auto key = Key(word))
            return *key;
        throw Mistake(fmt::format("'{}' is not a note", word));
    }

    void ReadPart(const std::vector<std::string>& words)
    {
        Score::Part part{words[1], Instrument(words[2])};
        if (part.instrument < 0)
            throw Mistake(fmt::format("unknown instrument '{}'", words[2]));
        for (size_t i = 3; i < words.size(); ++i)
            Apply(words[i], {{"level", part.level, -40, 10},
                             {"pan", part.pan, -1, 1},
                             {"touch", part.touch, 20, 110},
                             {"pedal", part.pedal, 0, 1},
                             {"roll", part.roll, 0, 0.2f}});
        score.parts.push_back(part);
    }

    void ReadChord(const std::vector<std::string>& words)
    {
        // The notes keep the order written, and the digit 1 in a bar means the first of them.
        std::vector<int> keys(words.size() - 2);
        std::transform(words.begin() + 2, words.end(), keys.begin(), KeyOf);
        chords[words[1]] = keys;
    }

    void ReadBars(const std::string& name, const std::string& text)
    {
        std::vector<Bar> bars;
        for (const std::string& bar : Split(text, '|'))
            bars.push_back(Words(bar));
        if (std::ranges::any_of(bars, &Bar::empty))
            throw Mistake("an empty bar: write a rest as '.'");
        if (score.segments.empty())
            throw Mistake("bars must follow a 'segment' line");
        if (name == "chords")
            return ReadHarmony(bars);

        const auto part = std::ranges::find(score.parts, name, &Score::Part::name);
        if (part == score.parts.end())
            throw Mistake(fmt::format("unknown part '{}'", name));
        // Under 8 bars of chords, 2 bars are played four times, while 3 are refused.
        if (endBar == firstBar || (endBar - firstBar) % bars.size() != 0)
            throw Mistake(fmt::format("{} bars do not fit into {} bars of chords", bars.size(), endBar - firstBar));
        // A second line for the same part under the same chords adds its notes on top.
        for (const Step& step : Steps(bars, firstBar, endBar))
            if (step.word != ".")
                Play(*part, step);
    }

    void ReadHarmony(const std::vector<Bar>& bars)
    {
        // A further line of chords in the segment continues after the last one, and later part
        // lines belong to it.
        firstBar = endBar;
        endBar += bars.size();
        harmony = Steps(bars, firstBar, endBar);
        // Checked here so that the lookups in Keys find every chord.
        for (const Step& step : harmony)
            if (!chords.contains(step.word))
                throw Mistake(fmt::format("unknown chord '{}'", step.word));
        score.segments.back().end = Time(endBar);
    }

    /// Note names joined by '+', or digits that count the notes of the chord from its lowest.
    std::vector<int> Keys(const std::string& word, const std::string& chord) const
    {
        std::vector<int> keys;
        // A word made up of the digits 1 to 9 picks from the chord: over C4 E4 G4, "13" gives C4
        // and G4.
        if (word.find_first_not_of("123456789") != word.npos) {
            for (const std::string& note : Split(word, '+'))
                keys.push_back(KeyOf(note));
            return keys;
        }
        for (char digit : word) {
            if (digit - '0' > std::ssize(chords.at(chord)))
                throw Mistake(fmt::format("the chord '{}' has no note {}", chord, digit));
            keys.push_back(chords.at(chord)[digit - '1']);
        }
        return keys;
    }

    void Play(Score::Part& part, const Step& step)
    {
        // The harmony covers its bars without gaps, so a chord is found. The margin makes a step
        // that starts right at a change take the new chord, even if its start was rounded down a
        // little.
        const Step& chord =
            *std::ranges::find_if(harmony, [&](auto& each) { return each.end > step.start + rounding; });
        const double end = Time(part.pedal > 0 ? std::max(step.end, chord.end) : step.end);
        // Drawn once per step, so the notes of a chord stray together; the start may be late but
        // not early.
        double start = Time(step.start) + dice.Between(0, looseTime);
        for (int key : Keys(step.word, chord.word)) {
            // Accent lies between -9 and 8, so a touch of 20 to 110 gives velocities from 7 to
            // 122. That stays within MIDI's range and off 0, which would let the key go.
            const int velocity = std::lround(part.touch + Accent(step.start) + looseTouch * dice.Noise());
            // Straying and rolling move the start but not the end, so a short note could otherwise
            // end before it begins.
            part.notes.push_back({key, velocity, start, std::max(end - start, 0.03)});
            start += part.roll;
        }
    }

    /// Leans on the first beat of a bar, eases between beats, and swells over every four bars.
    float Accent(double bar) const
    {
        const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < rounding; };
        return (isWhole(bar) ? 4 : isWhole(bar * score.beats) ? 0 : -5) - 4 * std::cos(tau * bar / 4);
    }

    double Time(double bar) const
    {
        double beat = 0;
        const double share = std::modf(bar * score.beats, &beat);
        // Moves the middle of a beat to `swing` and stretches both halves to fit; whole beats stay
        // put. With swing 0.6 the shares 0.25, 0.5 and 0.75 become 0.3, 0.6 and 0.8.
        const double swung = share < 0.5 ? 2 * share * score.swing : 1 - 2 * (1 - share) * (1 - score.swing);
        return (beat + swung) * 60 / score.tempo;
    }

    std::map<std::string, std::vector<int>> chords;
    std::vector<Step> harmony;
    size_t firstBar = 0, endBar = 0; ///< The bars of the latest line of chords.
    // The fixed seed gives the same text the same notes, but an inserted note shifts the draws of
    // those after it.
    Dice dice{"players"};
};

} // namespace

Score ReadScore(const std::string& file, const std::string& text)
{
    ScoreReader reader;
    ReadLines(file, text, [&](const std::string& line, int number) { reader.Read(line, number); });
    if (reader.score.segments.empty())
        throw Error(file, 1, "a score needs a segment");
    // A line of chords sets an end above 0, so 0 means there was none.
    for (const Score::Segment& segment : reader.score.segments)
        if (segment.end == 0)
            throw Error(file, segment.line, "a segment needs a line of chords");
    return reader.score;
}

} // namespace pack::sound
