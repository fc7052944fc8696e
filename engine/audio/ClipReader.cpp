/*
 * Decodes clip after clip and joins them without a gap or a click. Read takes frames from the open
 * file until the clip's length is used up; OpenNext then saves what the old file holds beyond that
 * point, opens the next clip, and the saved samples are faded into its beginning. An absent file
 * means that the run has ended.
 */
#include "engine/audio/ClipReader.h"

#include <cmath>

#include "engine/audio/MemoryFile.h"
#include "engine/core/Log.h"

namespace engine {

constexpr sf_count_t longestMargin = 4096;

ClipReader::ClipReader(Playlist playlist, double startSeconds, bool loop) : clips(std::move(playlist)), loop(loop)
{
    std::erase(clips, nullptr);
    std::size_t first = 0;
    // Skips whole clips: with lengths 2 and 3, a start at 4 s becomes 2 s into the second clip.
    // The last clip is not skipped, and Open limits the start to its length.
    for (; first + 1 < clips.size() && startSeconds >= clips[first]->Length(); ++first)
        startSeconds -= clips[first]->Length();
    Open(first, startSeconds);
}

ClipReader::~ClipReader() = default;

void ClipReader::Open(std::size_t clipIndex, double startSeconds)
{
    index = clipIndex;
    file.reset();
    if (index >= clips.size() || clips[index]->Bytes().empty())
        return;
    auto opened = std::make_unique<MemoryFile>(clips[index]->Bytes());
    const SF_INFO& info = opened->Info();
    // The first clip that opens sets the format, and later ones must match it; zero channels means
    // none has opened yet.
    const bool fits = channels == 0 ? info.channels <= 2 : info.channels == channels && info.samplerate == sampleRate;
    if (!opened->Handle() || info.frames < 0 || !fits) {
        LogWarning("cannot play the clip {}", clips[index]->Name());
        return;
    }
    channels = info.channels;
    sampleRate = info.samplerate;

    // Whatever the file holds beyond the clip's length is a margin, half of it on either side.
    const sf_count_t frames = std::clamp<sf_count_t>(std::llround(clips[index]->Length() * sampleRate), 0, info.frames);
    const sf_count_t skipped = std::min<sf_count_t>(std::llround(startSeconds * sampleRate), frames);
    // A file of 45000 frames for a clip of 44100 has 900 to spare, so its sound begins at frame
    // 450.
    marginFrames = std::min((info.frames - frames) / 2, longestMargin);
    sf_seek(opened->Handle(), marginFrames + skipped, SEEK_SET);
    framesLeft = frames - skipped;
    file = std::move(opened);
}

void ClipReader::OpenNext()
{
    // The old file now stands at the end of its clip, so this reads the trailing margin. The
    // second resize keeps only what was really there.
    margin.resize(marginFrames * channels);
    margin.resize(sf_read_short(file->Handle(), margin.data(), margin.size()));
    marginUsed = 0;
    Open(loop ? (index + 1) % clips.size() : index + 1);
}

/// Two lossy files never meet exactly, and the step between them would tick.
void ClipReader::FadeFromMargin(std::span<std::int16_t> samples)
{
    // With four saved samples the new clip's weights are 0, 0.25, 0.5 and 0.75. The count carries
    // over, so a fade may span several reads.
    for (std::size_t i = 0; i < samples.size() && marginUsed < margin.size(); ++i, ++marginUsed)
        samples[i] = std::lround(std::lerp(margin[marginUsed], samples[i], 1.0 * marginUsed / margin.size()));
}

std::vector<std::int16_t> ClipReader::Read(int frames)
{
    std::vector<std::int16_t> samples(frames * channels);
    std::size_t filled = 0;
    // A file left over from the last call may have no frames left, which is normal; only one
    // opened during this call is given up for yielding nothing.
    for (bool isFresh = false; file && filled < samples.size(); isFresh = true) {
        const sf_count_t wanted = std::min<sf_count_t>((samples.size() - filled) / channels, framesLeft);
        const sf_count_t read = sf_readf_short(file->Handle(), &samples[filled], wanted);
        FadeFromMargin(std::span(samples).subspan(filled, read * channels));
        filled += read * channels;
        framesLeft -= read;
        if (read == 0 && isFresh)
            file.reset(); // A loop over a clip that yields nothing would never end.
        else if (filled < samples.size())
            OpenNext();
    }
    samples.resize(filled);
    return samples;
}

} // namespace engine
