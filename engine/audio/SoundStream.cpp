/*
 * Feeds one OpenAL source from a ClipReader through a ring of buffers. Each Update takes back the
 * buffers that have been played, fills some of the idle ones and starts the source if it is not
 * running. Once released, a stream gets no more updates from its owner and is over when its queue
 * has run out.
 */
#include "engine/audio/SoundStream.h"

#include <AL/al.h>

namespace engine {
namespace {

// Eight such buffers hold 65536 frames, about 1.5 s at 44100 Hz, and take three updates to fill.
constexpr int framesPerBuffer = 8192;
/// Spreads the decoding of a long clip's first seconds over several frames.
constexpr int buffersPerUpdate = 3;
constexpr float highestVolume = 16;

} // namespace

SoundStream::SoundStream(Playlist clips, double startSeconds, bool loop) : reader(std::move(clips), startSeconds, loop)
{
    alGenSources(1, &source);
    alGenBuffers(buffers.size(), buffers.data());
    idleBuffers.assign(buffers.begin(), buffers.end());
    // OpenAL limits gain to 1 by default, which would undo volumes above the clip's own level.
    alSourcef(source, AL_MAX_GAIN, highestVolume);
}

SoundStream::~SoundStream()
{
    // The source goes first, because a buffer that is still attached to one cannot be deleted.
    alDeleteSources(1, &source);
    alDeleteBuffers(buffers.size(), buffers.data());
}

void SoundStream::Update(float volume, float pitch, bool isPaused)
{
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    if (isPaused) {
        alSourcePause(source);
        return;
    }
    // Asked first: should it run dry during the refill, starting it now would repeat what it has just played.
    const bool isPlaying = State() == AL_PLAYING;
    Refill();
    // Covers the first start, the return from a pause and a queue that ran dry, provided something
    // is queued.
    if (!isPlaying && idleBuffers.size() < buffers.size())
        alSourcePlay(source);
}

void SoundStream::FadeOut()
{
    alSourcef(source, AL_GAIN, 0);
    Release();
}

bool SoundStream::IsOver() const
{
    return isReleased && State() != AL_PLAYING;
}

int SoundStream::State() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void SoundStream::Refill()
{
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());

    for (int i = 0; i < buffersPerUpdate && !idleBuffers.empty(); ++i) {
        const std::vector<std::int16_t> samples = reader.Read(framesPerBuffer);
        // The run has ended; the buffer stays idle, since it is taken off the list only after
        // being queued.
        if (samples.empty())
            return;
        alBufferData(idleBuffers.back(), reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     samples.size() * sizeof samples[0], reader.SampleRate());
        alSourceQueueBuffers(source, 1, &idleBuffers.back());
        idleBuffers.pop_back();
    }
}

} // namespace engine
