/*
 * Tests SoundSource by its own clock and, through a loopback device, by the samples that come out.
 * The first fixture supplies a scene with one source; MixTest adds the device and steps game
 * frames and rendering together. The sound is a sine tone built in memory, so loudness can be read
 * from the peak, pitch from the zero crossings, and seams by comparing one period with the next.
 */
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Time.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

constexpr int rate = AudioDevice::loopbackRate;
constexpr double toneHz = 441, toneLevel = 0.1;

// The vector goes in both as the bytes and as their owner, which keeps them alive with the clip.
// The length is stated apart from the bytes, so even a damaged file can claim to last a second.
std::shared_ptr<Clip> ClipOf(std::string bytes, double seconds)
{
    const auto storage = std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    return Clip::Decode({Data().Set("seconds", seconds), *storage, storage}, "audioclips/tone");
}

/// The samples from `first` up to `end` of an endless tone, as a big-endian AU file.
std::shared_ptr<Clip> Tone(int first, int end)
{
    std::string bytes = ".snd";
    // Writes the highest byte first: 60,000 in four bytes becomes 00 00 EA 60.
    const auto append = [&](int value, int size) {
        while (size-- > 0)
            bytes += static_cast<char>(value >> 8 * size);
    };
    // After the magic word come the offset of the samples, their size in bytes, the encoding (3 is
    // 16-bit linear PCM), the rate and the channel count.
    for (int field : {24, 2 * (end - first), 3, rate, 1})
        append(field, 4);
    // The phase counts from the start of the endless tone, not of the clip, so a clip that begins
    // where another ends continues its wave.
    for (int i = first; i < end; ++i)
        append(std::lround(32767 * toneLevel * std::sin(2 * M_PI * toneHz * i / rate)), 2);
    return ClipOf(bytes, static_cast<double>(end - first) / rate);
}

// The highest positive sample, not the largest magnitude. The list must not be empty.
float Peak(const std::vector<float>& samples)
{
    return *std::max_element(samples.begin(), samples.end());
}

class SoundSourceTest : public SceneTest {
protected:
    Ref<SoundSource> source = root->AddChild("sound")->Add<SoundSource>();
};

class MixTest : public SoundSourceTest {
protected:
    std::vector<float> Listen(float seconds)
    {
        std::vector<float> heard;
        for (int frame = 1; frame <= std::lround(seconds * Time::framesPerSecond); ++frame) {
            RunFrames(1);
            // Asks for the total due by this frame less what was already heard, so rounding never
            // adds up. At 1.5 samples a frame, the first two frames would render 1 and 2.
            for (float sample : device.Render(frame * rate / Time::framesPerSecond - heard.size()))
                heard.push_back(sample);
        }
        return heard;
    }

    /// What is heard once the mixer has glided to the latest change.
    std::vector<float> Settled()
    {
        Listen(0.05f);
        return Listen(0.1f);
    }

    AudioDevice device{AudioDevice::Output::Loopback};
};

TEST_F(SoundSourceTest, FollowsTheUnscaledClockWithoutADevice)
{
    const auto first = std::make_shared<Clip>("first", 1), second = std::make_shared<Clip>("second", 2);
    source->SetClips({first, nullptr, second});
    source->SetPitch(2);
    source->Play();
    Time::SetScale(0);
    // Position runs over the whole list and the null entry adds nothing. At pitch 2, 90 frames
    // cover 1.5 of the 3 seconds, which is past the first clip.
    RunFrames(90);
    EXPECT_NEAR(source->Position(), 1.5, 1e-3);
    EXPECT_EQ(source->CurrentClip(), second);

    source->Pause();
    RunFrames(500);
    // A paused source still counts as busy, and the 500 frames must not move it.
    EXPECT_EQ(SoundSource::BusyCount(), 1);
    source->Resume();
    // The remaining 1.5 seconds take another 90 frames: after 89 it still plays, after 91 it has
    // ended, and Resume must not revive it.
    RunFrames(89);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(2);
    source->Resume();
    EXPECT_TRUE(source->IsStopped());
    EXPECT_EQ(SoundSource::BusyCount(), 0);

    source->SetLooping(true);
    source->Play();
    // One pass takes 180 frames, so 210 is 30 frames into the second round, back in the first
    // clip.
    RunFrames(210);
    EXPECT_EQ(source->CurrentClip(), first);
    source->node->DestroyNow();
    EXPECT_EQ(SoundSource::BusyCount(), 0);
}

TEST_F(SoundSourceTest, AMachineWithoutSoundIsSilentAndQuiet)
{
    // This style starts the test program anew for the child instead of carrying on from a bare
    // fork, which is unreliable once threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [&] {
        // The variables must be set before the device is made. They are set in the child process,
        // so the other tests keep their environment.
        setenv("ALSOFT_DRIVERS", "alsa", true);
        setenv("ALSA_CONFIG_PATH", "/dev/null", true);
        AudioDevice device;
        device.SetSuspended(true);
        source->SetClip(Tone(0, rate));
        source->Play();
        std::_Exit(source->IsPlaying() ? 0 : 1);
    };
    // The pattern matches an empty error output, so a single printed warning fails the test.
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^$");
}

TEST_F(MixTest, VolumePitchPauseAndStopAreHeard)
{
    source->SetClip(Tone(0, 3 * rate));
    source->Play();
    const float normal = Peak(Settled());
    EXPECT_GT(normal, toneLevel / 2);
    // The tone's low level leaves room for this: three times 0.1 stays well below full scale, so
    // nothing is clipped.
    source->SetVolume(3);
    EXPECT_NEAR(Peak(Settled()) / normal, 3, 0.05);

    source->SetPitch(2);
    const std::vector<float> high = Settled();
    int cycles = 0;
    for (std::size_t i = 1; i < high.size(); ++i)
        cycles += high[i - 1] < 0 && high[i] >= 0;
    // Upward crossings in 0.1 seconds at double pitch: 2 * 441 * 0.1 is 88.2, with some slack for
    // cycles cut at the ends.
    EXPECT_NEAR(cycles, 2 * toneHz * 0.1, 1.5);

    source->Pause();
    EXPECT_LT(Peak(Settled()), 1e-4);
    source->Resume();
    EXPECT_GT(Peak(Settled()), normal);
    source->node->Destroy();
    EXPECT_LT(Peak(Settled()), 1e-4);
}

TEST_F(MixTest, ClipsJoinAndLoopWithoutASeam)
{
    // The loop can be seamless only if 30,000 samples hold whole periods. At a rate of 44,100 a
    // period is 100 samples, so the joint at 10,025 falls inside a wave.
    source->SetClips({Tone(0, 10'025), Tone(10'025, 30'000)});
    source->Play();
    source->SetLooping(true);
    Listen(0.05f);
    const std::vector<float> heard = Listen(3);
    const std::size_t period = rate / toneHz;
    // Silence would pass the comparison below, so the tone must be there first.
    ASSERT_GT(Peak(heard), toneLevel / 2);
    for (std::size_t i = period; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i], heard[i - period], 1e-3) << "at sample " << i;
}

TEST_F(MixTest, OutlastsAStalledGameAndPlaysAClipOnlyOnce)
{
    source->SetClip(Tone(0, 3 * rate));
    source->Play();
    Listen(0.1f);
    // The device runs two seconds ahead without a game frame. With the listening around it, about
    // 2.25 of the 3 seconds are used up, so the tone must still sound.
    device.Render(2 * rate);
    EXPECT_GT(Peak(Settled()), toneLevel / 2);
    // The device is now past 3.7 seconds and the clip is spent, while the source has counted about
    // 1.75. It still plays by its own clock, but the sound must not start over.
    Listen(1.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(Peak(Settled()), 1e-4);
}

TEST_F(MixTest, AShortClipIsHeardWhenTheGameRunsAheadOfTheDevice)
{
    source->SetClip(Tone(0, 1000));
    source->Play();
    // The source finishes before the device has rendered anything. The clip must still be heard,
    // even with its node destroyed.
    RunFrames(5);
    EXPECT_TRUE(source->IsStopped());
    source->node->DestroyNow();
    EXPECT_GT(Peak(device.Render(1000)), toneLevel / 2);
}

TEST_F(MixTest, DamagedClipsAreSilence)
{
    // One clip is no sound file at all, the other a valid header without samples. Both claim one
    // second, so the looping source keeps running in silence.
    for (const auto& clip : {ClipOf("no sound file", 1), ClipOf(std::string(Tone(0, 0)->Bytes()), 1)}) {
        source->SetClip(clip);
        source->SetLooping(true);
        source->Play();
        EXPECT_LT(Peak(Settled()), 1e-4);
        EXPECT_TRUE(source->IsPlaying());
    }
}

} // namespace
} // namespace engine
