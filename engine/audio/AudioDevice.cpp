/*
 * Opens an OpenAL device and context, for the speakers or for mixing on request, and owns the
 * streams that play on it. A device counts as the current one only after its context has been made
 * current; otherwise Current() stays null and callers go without sound. Streams are handed out as
 * weak pointers, and finished ones are cleared away when the next is opened.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/SoundStream.h"

namespace engine {
namespace {

AudioDevice* current = nullptr;

/// The system's sound libraries print a page of complaints while they look for a card that is not there.
ALCdevice* OpenSpeakersQuietly()
{
    // Standard error belongs to the whole process, so it is redirected just for this call and then
    // restored from the duplicate.
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

} // namespace

// Members are destroyed in reverse order, so the context goes before the device it was created on.
struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

AudioDevice::AudioDevice(Output output) : handles(std::make_unique<Handles>())
{
    // Head-related filtering, which headphones would switch on, only colours sounds that have no place.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
    if (output == Output::Loopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
    // The list consists of key and value pairs, and a zero ends it.
    attributes.push_back(0);

    handles->device.reset(output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly());
    if (handles->device)
        handles->context.reset(alcCreateContext(handles->device.get(), attributes.data()));
    if (handles->context && alcMakeContextCurrent(handles->context.get()))
        current = this;
}

AudioDevice::~AudioDevice()
{
    // Streams delete their OpenAL sources and buffers, which needs the context to be current
    // still.
    streams.clear();
    if (current == this) {
        current = nullptr;
        alcMakeContextCurrent(nullptr);
    }
}

AudioDevice* AudioDevice::Current()
{
    return current;
}

void AudioDevice::SetSuspended(bool suspended)
{
    if (current == this)
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles->device.get());
}

std::vector<float> AudioDevice::Render(int frames)
{
    // One float per frame, as a loopback mixes in mono: 441 frames are 10 ms at 44100 Hz.
    std::vector<float> samples(frames);
    alcRenderSamplesSOFT(handles->device.get(), samples.data(), frames);
    return samples;
}

std::weak_ptr<SoundStream> AudioDevice::Open(Playlist clips, double startSeconds, bool loop)
{
    std::erase_if(streams, [](const auto& stream) { return stream->IsOver(); });
    return streams.emplace_back(std::make_shared<SoundStream>(std::move(clips), startSeconds, loop));
}

} // namespace engine
