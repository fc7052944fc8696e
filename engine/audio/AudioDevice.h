#pragma once

#include "engine/audio/Clip.h"

namespace engine {

class SoundStream;

/// Makes sound sources heard for as long as it lives. Without one, or on a machine that has no sound output, they run
/// silently and decode nothing. There is one at a time.
class AudioDevice {
public:
    enum class Output {
        Speakers,
        Loopback, ///< mixes only when `Render` asks
    };
    static constexpr int loopbackRate = 44100;

    explicit AudioDevice(Output output = Output::Speakers);
    ~AudioDevice();
    /// Null while there is none that works.
    static AudioDevice* Current();

    /// Holds all sound while the game does not tick, as in the background.
    void SetSuspended(bool suspended);
    /// The next samples of a loopback's mix, in one channel.
    std::vector<float> Render(int frames);

    /// For SoundSource. The device keeps the stream until it is over.
    std::weak_ptr<SoundStream> Open(Playlist clips, double startSeconds, bool loop);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    std::vector<std::shared_ptr<SoundStream>> streams;
};

} // namespace engine
