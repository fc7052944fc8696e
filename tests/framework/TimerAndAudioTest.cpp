/*
 * Checks the order in which timers, hooks and coroutines run and how sounds are started, counted,
 * paused and faded. Both groups of tests share one fixture, which launches the services and
 * gathers callbacks as words in one string, so that order and number can be compared at once.
 * Sounds are observed through the number of busy sources.
 */
#include "engine/audio/SoundSource.h"
#include "framework/core/SceneLayout.h"
#include "tests/framework/FrameworkTest.h"

namespace VaskFramework {
namespace {

class Running : public FrameworkTest {
protected:
    Running() { LaunchServices(); }

    // Only the pointer to the word is kept, so it must be a string literal or something else that
    // outlives the callback.
    std::function<void()> Note(const char* word)
    {
        return [this, word] { notes += word; };
    }

    std::string notes;
};
using Timer = Running;
using Sound = Running;

TEST_F(Timer, HooksComeFirstAndOnlyTheyRunWhileTimeStands)
{
    Timers().AddOngoing(&owner, 1.5f * Time::frameSeconds, Note("o"), OngoingType::Update);
    Timers().AddDelay(&owner, 0, Note("d"));
    Timers().AddParasiticExecution(&owner, Note("."), ParasiticExectionType::LateUpdate);
    Timers().AddParasiticExecution(&owner, Note("h"), ParasiticExectionType::Update);
    RunFrames(3);
    // By frames this reads "hdo.", "ho." and "h.". The Update hook leads and the LateUpdate hook
    // closes each frame, although they were added last and in the opposite order; the delay also
    // comes before the repeating timer that was added ahead of it.
    EXPECT_EQ(std::exchange(notes, ""), "hdo.ho.h.");

    Timers().RemoveParasiticExecution(&owner, ParasiticExectionType::LateUpdate);
    Timers().AddDelay(&owner, 0, Note("d"));
    Time::SetScale(0);
    RunFrames(2);
    // At scale 0 not even a delay of 0 falls due; just the Update hook runs, once in each frame.
    EXPECT_EQ(notes, "hh");
}

// Counts once for each resumption. The counter is held by reference and must outlive the
// coroutine.
Routine CountFrames(int& frames)
{
    for (;; ++frames)
        co_await NextFrame();
}

TEST_F(Timer, WorkOutlastsItsOwnersDeactivationButNotItsOwner)
{
    const auto page = FindInScene(levelWorldPath)->AddChild("page")->Add<Controller>();
    int frames = 0;
    page->After(9, [] {});
    Timers().StartThirdCoroutine(page, CountFrames(frames));
    Timers().AddDelay(page, 0.5f, Note("late"));
    // Deactivation comes before the first frame, so the three counted frames all ran on an
    // inactive node. The half second is not over when the node is destroyed, so "late" must never
    // be noted.
    page->node->SetActive(false);
    RunFrames(3);
    page->node->DestroyNow();
    RunSeconds(1);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(notes, "");
}

TEST_F(Sound, EffectsAndLoopsGoByName)
{
    Audio().CheckEff("Card_04");
    Audio().CheckEff("Card_04");
    Audio().PlayEFF("Card_04");
    Audio().PlayAMB("Button_04");
    Audio().PlayAMB("Button_04");
    // One effect from the two CheckEff calls, one from PlayEFF, and one loop, since asking again
    // for a running loop adds nothing. StopEFF then ends one effect, the other plays out within
    // five seconds, and the loop remains.
    EXPECT_EQ(SoundSource::BusyCount(), 3);
    Audio().StopEFF("Card_04");
    EXPECT_EQ(SoundSource::BusyCount(), 2);
    RunSeconds(5);
    EXPECT_EQ(SoundSource::BusyCount(), 1);

    Audio().RecordLastAudioState();
    Audio().SetAudioEnable(false, false);
    Audio().PlayEFF("Card_04");
    EXPECT_EQ(SoundSource::BusyCount(), 0);
    Audio().LoadLastAudioState(false);
    Audio().PlayEFF("nowhere");
    EXPECT_THAT(errors.Take(), ElementsAre("音效：nowhere未找到！"));
}

// A level that goes after the game's sounds, as the last one does when the game ends, may still stop its loops and
// set the volumes it changed.
TEST_F(Sound, LoopsStopAndVolumesSetHarmlesslyOnceTheSoundsAreGone)
{
    Audio().PlayAMB("Button_04");
    FindInScene(bootstrapPath)->Find("AudioSystem")->Destroy();
    // Destroy takes effect with the frame, so one must pass before the sounds are really gone.
    RunFrames(1);
    Audio().StopAMB("Button_04");
    Audio().StopEFF("Card_04");
    Audio().GetAMBVolume().SetValue(3);
    Audio().GetSFXVolume().SetValue(4);
    Audio().GetBGMVolume().SetValue(5);
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(Sound, AnEffectReportsItsEndOnlyWhenItHasPlayedOut)
{
    Audio().PlayEFF("Button_04", {&owner, Note("stopped ")});
    Audio().PlayEFF("Card_04", {&owner, Note("ended ")});
    Audio().StopEFF("Button_04");
    Audio().PauseAllAudio();
    // Longer than the effect lasts, so an end reported during the pause would show here.
    RunSeconds(5);
    EXPECT_EQ(notes, "");
    Audio().ResumeAllAudio();
    RunSeconds(5);
    EXPECT_EQ(notes, "ended ");
}

TEST_F(Sound, MusicFadesByStepsAndItsSetRepeats)
{
    Audio().PlayBGMQueue();
    Audio().FadeBGM(0.2f);
    RunFrames(78);
    EXPECT_EQ(Audio().GetBGMVolume().Value(), 21);
    // The fade is one step above its target of 20 at this point. The extra frames show that it
    // stops there and does not run past it.
    RunFrames(9);
    EXPECT_FLOAT_EQ(FindInScene("Tovelgame/AudioSystem/BGM_NODE")->Get<SoundSource>()->Volume(), 0.2f);

    EXPECT_TRUE(RunUntil([] { return Audio().GetBGMRate() > 0.99f; }, 300));
    // A rate that falls back to the start means that the next track has begun; one busy source
    // shows that the old one was released.
    EXPECT_TRUE(RunUntil([] { return Audio().GetBGMRate() < 0.01f; }));
    EXPECT_EQ(SoundSource::BusyCount(), 1);
}

} // namespace

} // namespace VaskFramework
