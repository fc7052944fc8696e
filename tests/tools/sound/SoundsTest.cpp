/*
 * Tests the compiler that turns recipes and scores into packed clips, largely by measuring the
 * decoded sound: its loudness, its peak and the corners in its wave. Loops and joins go through
 * the engine's own clip reader, so they are judged as they sound when clips follow one another.
 * The last test feeds in faulty sources and compares the file, line and cause that each error
 * names.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/audio/ClipReader.h"
#include "tools/pack/sound/Codec.h"

namespace pack::sound {
namespace {

using testing::HasSubstr;

/// The first channel of what the game reads when it plays the clips round and round.
Signal PlayInALoop(const std::vector<PackedClip>& clips, double seconds)
{
    engine::Playlist playlist;
    for (const PackedClip& clip : clips) {
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(clip.bytes.data()), clip.bytes.size());
        playlist.push_back(engine::Clip::Decode({engine::Data().Set("seconds", clip.seconds), bytes}, clip.name));
    }
    engine::ClipReader reader(playlist, 0, true);
    const auto samples = reader.Read(Samples(seconds));
    Signal heard;
    // The channels are interleaved, so a step of Channels() stays on the first one. Dividing by
    // 32768 brings 16-bit samples into the range from -1 to just under 1.
    for (size_t i = 0; i < samples.size(); i += reader.Channels())
        heard.push_back(samples[i] / 32768.f);
    return heard;
}

// Cuts out the samples from time - reach to time + reach, in seconds. Both ends have to lie within
// the signal, as nothing clamps them.
Signal Around(const Signal& signal, double time, double reach)
{
    return {signal.begin() + Samples(time - reach), signal.begin() + Samples(time + reach)};
}

/// The sharpest corner in the wave: a click, in a sound that is otherwise mellow.
float Kink(const Signal& signal)
{
    float kink = 0;
    // The second difference is 0 along a straight line, whatever its slope: 0, 0.1, 0.2 gives 0,
    // while the step 0, 0, 0.5 gives 0.5. Fewer than three samples give 0.
    for (size_t i = 2; i < signal.size(); ++i)
        kink = std::max(kink, std::abs(signal[i] - 2 * signal[i - 1] + signal[i - 2]));
    return kink;
}

TEST(Recipes, VariantsDifferButEveryBuildIsTheSame)
{
    const std::string recipe = "tap{,2..3} = wood hz=500~900 + marimba hz=C#5,E5 len=.6  # long enough for Vorbis";
    // The second source has another name and an extra line in front, so its clip 3 is the same
    // tap3 as clip 2 here. Neither difference may change the bytes.
    const auto clips = Compile("a.sounds", recipe), again = Compile("b.sounds", "other = harp\n" + recipe);
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].name + clips[1].name + clips[2].name, "taptap2tap3");
    EXPECT_NE(clips[1].bytes, clips[2].bytes);
    EXPECT_EQ(clips[2].bytes, again[3].bytes);
    // At two bytes a sample this asks for more than half a second of sound.
    EXPECT_GT(ToWav(clips[0]).size(), 2 * Samples(0.5));
}

TEST(Recipes, EveryVoiceIsEvenlyLoudAndDiesAway)
{
    for (const char* voice :
         {"wood",  "box",    "plastic", "stone",  "ceramic", "glass",  "metal", "tin",    "chime",
          "drum",  "thud",   "clap",    "paper",  "crinkle", "crunch", "cloth", "scrape", "creak",
          "peel",  "whoosh", "hiss",    "pour",   "squish",  "drip",   "pop",   "fire",   "call",
          "chirp", "buzz",   "squeak",  "spring", "motor",   "horn",   "tone",  "chip",   "kalimba"}) {
        const Signal sound = Decode(Compile("a.sounds", std::string("a = ") + voice + " gain=.05")[0]);
        // In decibels, so the accepted range is -27 to -18, a level of about 0.045 to 0.126 of
        // full scale.
        EXPECT_NEAR(20 * std::log10(Loudness(sound, 0.12f)), -22.5, 4.5) << voice;
        EXPECT_LT(Peak(sound), 0.75f) << voice;
        // A sound that stopped well away from zero would end in a click.
        EXPECT_LT(std::abs(sound.back()), 0.002f) << voice;
    }
}

TEST(Recipes, ALoopHasNoSeam)
{
    // One second holds 203.3 cycles of this tone, so merely cutting it there and repeating it
    // would break the wave at the seam.
    const auto clips = Compile("a.sounds", "hum = tone hz=203.3 bright=0 len=1.3 hold=1 | loop=1");
    const Signal heard = PlayInALoop(clips, 1.5);
    EXPECT_EQ(clips[0].seconds, 1);
    // The millisecond on either side of the seam is compared with the stretch from 0.4 to 0.8
    // seconds, which has no seam in it.
    EXPECT_LE(Kink(Around(heard, 1, 0.001)), 1.5f * Kink(Around(heard, 0.6, 0.2)));
}

TEST(Music, NotesRingOnAcrossEveryJoin)
{
    // At 120 beats a minute and two beats to the bar, a bar lasts one second. Segment a with its
    // two bars takes 2 seconds and segment b takes 1.
    const auto clips = Compile("a.music", "piece tempo=120 beats=2\n part tune vibraphone\n chord C C4 E4\n"
                                          "segment a\n chords: C | C\n tune: . | . 12\n"
                                          "segment b\n chords: C\n tune: . G4\n");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].seconds, 2);
    EXPECT_EQ(clips[1].seconds, 1);
    // Four seconds of a three-second round take in both joins: from a to b at 2, and from b back
    // to a at 3.
    const Signal heard = PlayInALoop(clips, 4);
    for (double join : {2, 3}) {
        // The 20 milliseconds after the join must keep more than half the peak of the 20 before
        // it, or the ringing notes were cut off.
        EXPECT_GT(Peak(Around(heard, join + 0.01, 0.01)), Peak(Around(heard, join - 0.01, 0.01)) / 2) << join;
        EXPECT_LE(Kink(Around(heard, join, 0.001)), 1.5f * Kink(Around(heard, join - 0.06, 0.05))) << join;
    }
}

TEST(Sounds, MistakesNameFileLineAndCause)
{
    const std::string score = "part tune harp\nchord C C4 E4\nsegment a\nchords: C | C | C\n";
    const struct {
        std::string file, text;
        int line;
        const char* cause;
    } cases[] = {
        {"a.sounds", "# comment\n\na = wool", 3, "unknown voice 'wool'"},
        {"a.sounds", "a wood", 1, "expected '='"},
        {"a.sounds", "a = wood +", 1, "needs a voice"},
        {"a.sounds", "a = wood size=2", 1, "unknown setting 'size'"},
        {"a.sounds", "a = wood hz=H4", 1, "'H4' is not a number"},
        {"a.sounds", "a = call say=x", 1, "'say'"},
        {"a.sounds", "a = wood gain=0", 1, "silent"},
        {"a.sounds", "a = wood | level=12", 1, "clips"},
        {"a.sounds", "a = wood | loop=2", 1, "outlast"},
        {"a.sounds", "a{1..2} = wood\na2 = tin", 2, "twice"},
        {"a.music", "", 1, "needs a segment"},
        {"a.music", score, 3, "silent"},
        {"a.music", score + "chords: D", 5, "unknown chord 'D'"},
        {"a.music", score + "tune: 1 | 2", 5, "2 bars do not fit"},
        {"a.music", score + "tune: 3", 5, "no note 3"},
        {"a.music", score + "tune: - C4", 5, "nothing to hold"},
        {"a.music", score + "segment b", 5, "needs a line of chords"},
    };
    for (const auto& [file, text, line, cause] : cases) {
        try {
            Compile(file, text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Error& error) {
            // For the first case the message has to begin with "a.sounds:3: ".
            EXPECT_THAT(error.what(), testing::StartsWith(file + ":" + std::to_string(line) + ": ")) << text;
            EXPECT_THAT(error.cause, HasSubstr(cause));
        }
    }
}

} // namespace
} // namespace pack::sound
