#include "engine/audio/ClipReader.h"

#include "engine/audio/MemoryFile.h"
#include "engine/core/Log.h"

namespace engine {

ClipReader::ClipReader(Playlist playlist, double startSeconds, bool loop) : clips(std::move(playlist)), loop(loop)
{
    std::erase(clips, nullptr);
    std::size_t first = 0;
    for (; first + 1 < clips.size() && startSeconds >= clips[first]->Length(); ++first)
        startSeconds -= clips[first]->Length();
    Open(first);
    if (file && startSeconds > 0)
        sf_seek(file->Handle(), static_cast<sf_count_t>(startSeconds * sampleRate), SEEK_SET);
}

ClipReader::~ClipReader() = default;

void ClipReader::Open(std::size_t clipIndex)
{
    index = clipIndex;
    file.reset();
    if (index >= clips.size() || clips[index]->Bytes().empty())
        return;
    auto opened = std::make_unique<MemoryFile>(clips[index]->Bytes());
    const SF_INFO& info = opened->Info();
    const bool fits = channels == 0 ? info.channels <= 2 : info.channels == channels && info.samplerate == sampleRate;
    if (!opened->Handle() || !fits) {
        LogWarning("cannot play the clip {}", clips[index]->Name());
        return;
    }
    channels = info.channels;
    sampleRate = info.samplerate;
    file = std::move(opened);
}

std::vector<std::int16_t> ClipReader::Read(int frames)
{
    std::vector<std::int16_t> samples(frames * channels);
    std::size_t filled = 0;
    for (bool isFresh = false; file && filled < samples.size(); isFresh = true) {
        const sf_count_t read = sf_read_short(file->Handle(), &samples[filled], samples.size() - filled);
        filled += read;
        if (read == 0 && isFresh)
            file.reset(); // A loop over a clip that yields nothing would never end.
        else if (filled < samples.size())
            Open(loop ? (index + 1) % clips.size() : index + 1);
    }
    samples.resize(filled);
    return samples;
}

} // namespace engine
