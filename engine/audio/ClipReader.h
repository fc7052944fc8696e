#pragma once

#include "engine/audio/Clip.h"

namespace engine {

class MemoryFile;

/// Decodes a playlist into one run of samples. A damaged clip ends the run, with a warning.
class ClipReader {
public:
    ClipReader(Playlist clips, double startSeconds, bool loop);
    ~ClipReader();

    /// The next samples, channels interleaved: fewer than `frames` of them only at the end.
    std::vector<std::int16_t> Read(int frames);
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

private:
    void Open(std::size_t clipIndex, double startSeconds = 0);
    void FadeFromMargin(std::span<std::int16_t> samples);
    void OpenNext();

    Playlist clips;
    bool loop;
    std::size_t index = 0;
    std::unique_ptr<MemoryFile> file;
    std::int64_t framesLeft = 0;
    std::int64_t marginFrames = 0;
    /// How the clip before this one went on, and how much of that has been faded out.
    std::vector<std::int16_t> margin;
    std::size_t marginUsed = 0;
    int channels = 0;
    int sampleRate = 0;
};

} // namespace engine
