#pragma once

#include <array>

#include "engine/audio/ClipReader.h"

namespace engine {

/// One sound on the device, decoded a second or so ahead of what is heard.
class SoundStream {
public:
    SoundStream(Playlist clips, double startSeconds, bool loop);
    ~SoundStream();

    /// Also decodes a little more, so call it every frame.
    void Update(float volume, float pitch, bool isPaused);
    /// Lets what has been decoded play out; nothing more is added.
    void Release() { isReleased = true; }
    /// Ends the sound over a few milliseconds, since cutting it off would click.
    void FadeOut();
    bool IsOver() const;

private:
    int State() const;
    void Refill();

    ClipReader reader;
    unsigned source = 0;
    std::array<unsigned, 8> buffers{};
    std::vector<unsigned> idleBuffers;
    bool isReleased = false;
};

} // namespace engine
