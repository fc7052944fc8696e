/*
 * Keeps the play state and position by the game clock and mirrors them to a device stream when
 * there is one. The state decides what the game sees, while the stream is a weak handle that may
 * be empty at any time. Each change of volume, pitch or pause is passed on at once, and OnUpdate
 * passes them again every frame so that the stream keeps decoding.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundStream.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Above zero, so that a playing source always moves towards its end.
constexpr float lowestPitch = 0.01f;

struct BusySources : SceneModule {
    int count = 0;
};

int& Busy()
{
    return Scene::Current().Module<BusySources>().count;
}

} // namespace

REGISTER_COMPONENT(SoundSource);

int SoundSource::BusyCount()
{
    return Busy();
}

void SoundSource::Describe(Fields& fields)
{
    fields("clips", clips);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
}

void SoundSource::SetClips(Playlist playlist)
{
    Stop();
    clips = std::move(playlist);
}

std::shared_ptr<Clip> SoundSource::CurrentClip() const
{
    double end = 0;
    // Each clip owns its start but not its end: with lengths 2 and 3, position 2 is in the second
    // clip.
    for (const auto& clip : clips)
        if (clip && position < (end += clip->Length()))
            return clip;
    return nullptr;
}

double SoundSource::Length() const
{
    double length = 0;
    for (const auto& clip : clips)
        length += clip ? clip->Length() : 0;
    return length;
}

void SoundSource::Play()
{
    Stop();
    if (!IsLive() || Length() <= 0)
        return;
    state = State::Playing;
    ++Busy();
    StartStream();
}

void SoundSource::Stop()
{
    if (const auto playing = std::exchange(stream, {}).lock())
        playing->FadeOut();
    // Play counts a source once and pausing leaves it counted, so a repeated Stop must not count
    // down again.
    if (!IsStopped())
        --Busy();
    state = State::Stopped;
    position = 0;
}

void SoundSource::Pause()
{
    if (IsPlaying())
        state = State::Paused;
    UpdateStream();
}

void SoundSource::Resume()
{
    if (IsPaused())
        state = State::Playing;
    UpdateStream();
}

void SoundSource::SetVolume(float value)
{
    volume = std::max(0.f, value);
    UpdateStream();
}

void SoundSource::SetPitch(float value)
{
    pitch = std::max(lowestPitch, value);
    UpdateStream();
}

void SoundSource::SetLooping(bool value)
{
    // A running stream has already decoded ahead by the old rule.
    if (std::exchange(loop, value) != value && !IsStopped())
        StartStream();
}

void SoundSource::OnUpdate()
{
    if (!IsPlaying())
        return;
    UpdateStream();
    // The position is in clip seconds: a frame of 0.02 s at pitch 2 advances it by 0.04.
    position += Time::frameSeconds * pitch;
    if (position < Length())
        return;
    if (loop) {
        // Keeps the overshoot, so that loops do not drift: 5.01 in a length of 5 becomes 0.01.
        position = std::fmod(position, Length());
        return;
    }
    // The device runs a little behind the game: let it finish.
    if (const auto playing = std::exchange(stream, {}).lock())
        playing->Release();
    // The stream handle is already empty here, so Stop resets the state without fading out the
    // tail.
    Stop();
}

void SoundSource::StartStream()
{
    if (const auto old = stream.lock())
        old->FadeOut();
    // Without a device the handle stays empty, and the source remains silent until a stream is
    // started again.
    if (AudioDevice* device = AudioDevice::Current())
        stream = device->Open(clips, position, loop);
    UpdateStream();
}

void SoundSource::UpdateStream()
{
    if (const auto playing = stream.lock())
        playing->Update(volume, pitch, IsPaused());
}

} // namespace engine
