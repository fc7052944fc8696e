#pragma once

#include "framework/core/BindableProperty.h"
#include "framework/core/System.h"

#include <string>

namespace VaskFramework {

/// Music, effects and ambient loops. Clips go by their names under "audioclips/".
/// While sound is switched off, effects, loops and fades do nothing.
class IAudioSystem : public ISystem {
public:
    /// From 0 to 100. A change reaches the sounds that are playing.
    virtual BindableProperty<int>& GetBGMVolume() = 0;
    virtual BindableProperty<int>& GetSFXVolume() = 0;
    virtual BindableProperty<int>& GetAMBVolume() = 0;

    /// Starts the chosen music set from its beginning.
    virtual void PlayBGMQueue() = 0;
    /// Moves the music's volume towards `volume`, from 0 to 1, by a hundredth each frame.
    virtual void FadeBGM(float volume) = 0;
    virtual void StopFadeBGM() = 0;
    /// How far the whole set has played, from 0 to 1.
    virtual float GetBGMRate() const = 0;

    void PlayEFF(std::string_view volname, float pitch = 1, float volume = 1)
    {
        PlayEFF(volname, Callback<>(), pitch, volume);
    }
    /// `onEnd`, written `{this, [this] { ... }}`, runs once the effect has played out; not if it is stopped or never
    /// starts.
    virtual void PlayEFF(std::string_view volname, Callback<> onEnd, float pitch = 1, float volume = 1) = 0;
    virtual void PlayRandomEFF(const std::vector<std::string>& clipNames, float pitch = 1, float volume = 1) = 0;
    /// Plays the effect unless one of that name is playing.
    virtual void CheckEff(std::string_view volname, float pitch = 1, float volume = 1) = 0;
    virtual void CheckRandomEFF(const std::vector<std::string>& clipNames, float pitch = 1, float volume = 1) = 0;
    /// Stops the oldest effect of that name.
    virtual void StopEFF(std::string_view volname) = 0;

    /// Starts a loop unless one of that name is playing.
    virtual void PlayAMB(std::string_view volname) = 0;
    virtual void StopAMB(std::string_view volname) = 0;

    /// Switching off stops everything; switching on restarts nothing.
    virtual void SetAudioEnable(bool enabled, bool needSave = true) = 0;
    virtual bool GetAudioEnable() const = 0;
    /// Remember the switch, and put it back.
    virtual void RecordLastAudioState() = 0;
    virtual void LoadLastAudioState(bool needSave) = 0;

    /// For every effect and loop of that name that is playing.
    virtual void SetOneVolume(std::string_view name, float volume) = 0;
    virtual void SetOnePitch(std::string_view name, float pitch) = 0;

    virtual void PauseAllAudio() = 0;
    virtual void ResumeAllAudio() = 0;
    virtual void StopAllAudio() = 0;
};

} // namespace VaskFramework
