/*
 * Declares the audio system's state: three volumes, the running fade and a remembered switch,
 * beside a companion controller that holds the sources. Callers change a volume through the
 * property they get by reference, and its listeners carry the change to the sources.
 */
#pragma once

#include "framework/audio/AudioController.h"
#include "framework/audio/IAudioSystem.h"

namespace VaskFramework {

/// Decides what is played, by the sound switch and the volumes; its companion holds the sources.
class AudioSystem : public AbstractSystem<IAudioSystem> {
public:
    BindableProperty<int>& GetBGMVolume() override { return BGMVolume; }
    BindableProperty<int>& GetSFXVolume() override { return SFXVolume; }
    BindableProperty<int>& GetAMBVolume() override { return AMBVolume; }

    void PlayBGMQueue() override;
    void FadeBGM(float volume) override;
    // The volume stays where the fade had got to; nothing puts the earlier one back.
    void StopFadeBGM() override { fade.Stop(); }
    float GetBGMRate() const override;

    using IAudioSystem::PlayEFF;
    // The `using` above is needed because this override would otherwise hide the shorter overload,
    // which PlayRandomEFF and CheckEff call.
    void PlayEFF(std::string_view volname, Callback<> onEnd, float pitch, float volume) override;
    void PlayRandomEFF(const std::vector<std::string>& clipNames, float pitch, float volume) override;
    void CheckEff(std::string_view volname, float pitch, float volume) override;
    void CheckRandomEFF(const std::vector<std::string>& clipNames, float pitch, float volume) override;
    /// Stopping is safe once the sounds are gone with the game, as a level's last sounds stop when it goes.
    void StopEFF(std::string_view volname) override
    {
        if (mAudioController)
            mAudioController->SFX.RemoveFirst(volname);
    }

    void PlayAMB(std::string_view volname) override;
    void StopAMB(std::string_view volname) override
    {
        if (mAudioController)
            mAudioController->AMB.RemoveFirst(volname);
    }

    void SetAudioEnable(bool enabled, bool needSave) override;
    bool GetAudioEnable() const override;
    // There is one slot, so a second call overwrites what the first remembered.
    void RecordLastAudioState() override { lastAudioState = GetAudioEnable(); }
    void LoadLastAudioState(bool needSave) override { SetAudioEnable(lastAudioState, needSave); }

    void SetOneVolume(std::string_view name, float volume) override;
    void SetOnePitch(std::string_view name, float pitch) override;

    void PauseAllAudio() override;
    void ResumeAllAudio() override;
    void StopAllAudio() override;

private:
    static constexpr int fullVolume = 100;

    void OnInit() override;
    Routine FadeTo(int target);
    void ForEachSource(const std::function<void(SoundSource&)>& visit) const;
    void ForEachNamed(std::string_view name, const std::function<void(SoundSource&)>& visit) const;

    // Becomes empty once the companion is destroyed, which the checks in StopEFF, StopAMB and the
    // volume listeners rely on.
    Ref<AudioController> mAudioController;
    // These start at full, so loading a saved 100 is no change and calls no listener.
    BindableProperty<int> BGMVolume{fullVolume}, SFXVolume{fullVolume}, AMBVolume{fullVolume};
    RoutineHandle fade;
    // Until something is recorded, LoadLastAudioState switches sound on.
    bool lastAudioState = true;
};

} // namespace VaskFramework
