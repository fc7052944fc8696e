#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

class SoundStream;

/// Plays a clip, or several in a row. Its state follows the game's unscaled clock, whether or not there is an
/// AudioDevice, so a game runs the same with and without sound. It stops when it is disabled or destroyed.
class SoundSource : public Component {
public:
    /// How many sources of the scene are playing or paused.
    static int BusyCount();

    /// These stop the source. Empty pointers are left out.
    void SetClip(std::shared_ptr<Clip> clip) { SetClips({std::move(clip)}); }
    void SetClips(Playlist playlist);
    /// The one at the play position; empty when there is none.
    std::shared_ptr<Clip> CurrentClip() const;

    /// Starts from the beginning. Does nothing without a clip, or on an inactive node.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    /// Never started, stopped or played to its end.
    bool IsStopped() const { return state == State::Stopped; }

    /// In seconds, over all its clips.
    double Length() const;
    double Position() const { return position; }

    float Volume() const { return volume; }
    /// 1 is the clip's own level; more is allowed.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    /// A factor of speed and pitch alike.
    void SetPitch(float value);
    bool IsLooping() const { return loop; }
    /// Whether the first clip follows the last.
    void SetLooping(bool value);

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    /// Has the device, if there is one, play from `position` on.
    void StartStream();
    void UpdateStream();

    Playlist clips;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    State state = State::Stopped;
    double position = 0;
    std::weak_ptr<SoundStream> stream;
};

} // namespace engine
