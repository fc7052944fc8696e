/*
 * Turns requests by clip name into sources on the companion controller, and ignores effects, loops
 * and fades while the saved switch is off. Volumes are whole numbers in observable properties: a
 * change, whether from a fade or from a caller, reaches the sources through listeners. OnInit must
 * run before anything plays, as it creates the companion and adds those listeners.
 */
#include "framework/audio/AudioSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/SceneLayout.h"
#include "framework/resources/IResourceSystem.h"
#include "framework/save/IArchiveSystem.h"

namespace VaskFramework {
namespace {

constexpr int segmentsPerSet = 4;

std::shared_ptr<Clip> LoadClip(std::string_view name)
{
    return ICanGetSystem::Resources().Load<Clip>(fmt::format("audioclips/{}", name));
}

} // namespace

void AudioSystem::OnInit()
{
    mAudioController = AddCompanion<AudioController>("AudioSystem");

    const auto setTo = [](int volume) {
        // The cast keeps the fraction: 50 becomes 0.5, where whole-number division would give 0.
        return [volume](SoundSource& source) { source.SetVolume(static_cast<float>(volume) / fullVolume); };
    };
    // A level may set a volume as it goes, after the sounds have gone with the game.
    BGMVolume.AddListener(this, [=, this](int volume) {
        if (mAudioController)
            setTo(volume)(*mAudioController->BGM);
    });
    SFXVolume.AddListener(this, [=, this](int volume) {
        if (mAudioController)
            mAudioController->SFX.ForEach(setTo(volume));
    });
    AMBVolume.AddListener(this, [=, this](int volume) {
        if (mAudioController)
            mAudioController->AMB.ForEach(setTo(volume));
    });
}

void AudioSystem::PlayBGMQueue()
{
    // One looping playlist joins the segments sample by sample, which no timer could.
    Playlist segments;
    // With a BGMIndex of 2 this loads BGM2.1 to BGM2.4, in playing order.
    for (int segment = 1; segment <= segmentsPerSet; ++segment)
        segments.push_back(LoadClip(fmt::format("BGM{}.{}", SaveData().BGMIndex, segment)));
    SoundSource& music = *mAudioController->BGM;
    music.SetClips(std::move(segments));
    music.SetLooping(true);
    music.Play();
}

void AudioSystem::FadeBGM(float volume)
{
    if (!GetAudioEnable())
        return;
    // An earlier fade must end first, or two routines with different targets would pull the volume
    // to and fro.
    fade.Stop();
    fade = mAudioController->Start(FadeTo(static_cast<int>(Clamp01(volume) * fullVolume)));
}

Routine AudioSystem::FadeTo(int target)
{
    // Steps of one on a whole number meet the target exactly, which ends the loop: from 100,
    // FadeBGM(0.5) aims at 50 and takes 50 steps, one a frame. The value is read afresh each time,
    // so the fade goes on from any volume set meanwhile.
    while (BGMVolume.Value() != target) {
        BGMVolume.SetValue(BGMVolume.Value() + (BGMVolume.Value() < target ? 1 : -1));
        co_await NextFrame();
    }
}

float AudioSystem::GetBGMRate() const
{
    const SoundSource& music = *mAudioController->BGM;
    // The length is checked first to avoid dividing by zero. At 30 of 120 seconds the result is
    // 0.25.
    return GetAudioEnable() && music.Length() > 0 ? Clamp01(static_cast<float>(music.Position() / music.Length())) : 0;
}

void AudioSystem::PlayEFF(std::string_view volname, Callback<> onEnd, float pitch, float volume)
{
    if (!GetAudioEnable())
        return;
    const auto clip = LoadClip(volname);
    if (!clip)
        return LogError("音效：{}未找到！", volname);

    const auto source = mAudioController->SFX.Add(clip, std::move(onEnd));
    source->SetPitch(pitch);
    source->SetVolume(volume);
    if (SaveData().sfxVolume != 0)
        source->Play();
}

void AudioSystem::PlayRandomEFF(const std::vector<std::string>& clipNames, float pitch, float volume)
{
    if (!clipNames.empty())
        PlayEFF(Random::Pick(clipNames), pitch, volume);
}

void AudioSystem::CheckEff(std::string_view volname, float pitch, float volume)
{
    if (!mAudioController->SFX.Has(volname))
        PlayEFF(volname, pitch, volume);
}

void AudioSystem::CheckRandomEFF(const std::vector<std::string>& clipNames, float pitch, float volume)
{
    // One name is picked and then checked: if that one is playing nothing starts, even when others
    // in the list are idle.
    if (!clipNames.empty())
        CheckEff(Random::Pick(clipNames), pitch, volume);
}

void AudioSystem::PlayAMB(std::string_view volname)
{
    if (!GetAudioEnable() || mAudioController->AMB.Has(volname))
        return;
    if (const auto clip = LoadClip(volname)) {
        const auto source = mAudioController->AMB.Add(clip);
        source->SetLooping(true);
        source->Play();
    }
}

void AudioSystem::SetAudioEnable(bool enabled, bool needSave)
{
    // With `needSave` false the switch changes in the save data in memory, but is not written out
    // here.
    SaveData().AudioEnable = enabled;
    if (!enabled)
        StopAllAudio();
    if (needSave)
        Archive().SaveFile();
}

bool AudioSystem::GetAudioEnable() const
{
    return SaveData().AudioEnable;
}

void AudioSystem::SetOneVolume(std::string_view name, float volume)
{
    ForEachNamed(name, [&](SoundSource& source) { source.SetVolume(volume); });
}

void AudioSystem::SetOnePitch(std::string_view name, float pitch)
{
    ForEachNamed(name, [&](SoundSource& source) { source.SetPitch(pitch); });
}

void AudioSystem::PauseAllAudio()
{
    ForEachSource(&SoundSource::Pause);
}

void AudioSystem::ResumeAllAudio()
{
    ForEachSource(&SoundSource::Resume);
}

void AudioSystem::StopAllAudio()
{
    // The fade goes too, since it would keep moving the volume of silent music. The music source
    // itself stays but loses its clips, so PlayBGMQueue has to fill it again.
    fade.Stop();
    mAudioController->AMB.RemoveAll();
    mAudioController->SFX.RemoveAll();
    mAudioController->BGM->SetClips({});
}

void AudioSystem::ForEachSource(const std::function<void(SoundSource&)>& visit) const
{
    mAudioController->AMB.ForEach(visit);
    mAudioController->SFX.ForEach(visit);
    visit(*mAudioController->BGM);
}

void AudioSystem::ForEachNamed(std::string_view name, const std::function<void(SoundSource&)>& visit) const
{
    ForEachSource([&](SoundSource& source) {
        // Effects and loops carry their clip's name, but the music's node is called BGM_NODE, so
        // the name of a music clip does not reach it.
        if (source.node->name == name)
            visit(source);
    });
}

} // namespace VaskFramework
