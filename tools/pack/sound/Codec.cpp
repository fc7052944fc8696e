/*
 * Turns float samples into the bytes of a sound file held in memory, and back. Encode interleaves
 * the channels, refuses levels out of range and picks FLAC or Vorbis by length. EncodeArc cuts a
 * stretch with margins out of a ring, hands it to Encode and then sets the clip's length to that
 * of the stretch alone. Decode relies on this, as it finds the margins from the difference between
 * the stored and the stated length.
 */
#include "tools/pack/sound/Codec.h"

#include "engine/audio/MemoryFile.h"
#include "tools/pack/sound/Words.h"

#include <fmt/format.h>

#include <cmath>

namespace pack::sound {
namespace {

/// Below this length FLAC is about as small as Vorbis with its 4 KB of tables, and opens much faster.
constexpr double longestLossless = 0.5;
constexpr double vorbisQuality = 0.4;
// Counted in frames, on each side of an arc.
constexpr size_t arcMargin = 512;
constexpr float quietestPeak = 0.003f, loudestPeak = 0.95f;

std::string Write(const Signal& samples, int channels, int format)
{
    // The inner scope closes the file before the bytes are returned, as an encoder may hold back
    // its last data until then.
    std::string bytes;
    {
        engine::MemoryFile file(bytes, {.samplerate = sampleRate, .channels = channels, .format = format});
        if (!file.Handle())
            throw Mistake(fmt::format("cannot encode: {}", sf_strerror(nullptr)));
        double quality = vorbisQuality;
        // Has to come before the first samples, when the encoder is set up.
        sf_command(file.Handle(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
        // The Vorbis encoder copies each block onto the stack.
        constexpr size_t block = 8192;
        // Both the position and the block count single samples, not frames. A block therefore has
        // to be a multiple of the channel count, as 8192 is for one or two.
        for (size_t at = 0; at < samples.size(); at += block)
            sf_write_float(file.Handle(), &samples[at], std::min(block, samples.size() - at));
    }
    return bytes;
}

/// libsndfile draws an Ogg stream's serial number from the clock: zero it in each page and mend the checksum.
void ClearSerialNumber(std::string& ogg)
{
    // An Ogg page has 27 fixed bytes, the last of them the number of segments, then one size byte
    // for each segment, then the data. Two segments of 255 and 10 bytes make a page of 27 + 2 +
    // 265 = 294 bytes.
    constexpr size_t serialAt = 14, checksumAt = 22, segmentCountAt = 26;
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(ogg[at]); };
    for (size_t page = 0, end = 0; page < ogg.size(); page = end) {
        const size_t segments = byte(page + segmentCountAt);
        end = page + segmentCountAt + 1 + segments;
        for (size_t segment = 1; segment <= segments; ++segment)
            end += byte(page + segmentCountAt + segment);
        ogg.replace(page + serialAt, 4, 4, '\0');
        // The checksum covers its own field, which has to be zero while it is computed.
        ogg.replace(page + checksumAt, 4, 4, '\0');
        uint32_t checksum = 0;
        for (size_t at = page; at < end; ++at) {
            checksum ^= uint32_t{byte(at)} << 24;
            for (int bit = 0; bit < 8; ++bit)
                checksum = checksum << 1 ^ (checksum >> 31 ? 0x04C11DB7 : 0);
        }
        // Stored with the lowest byte first.
        for (int i = 0; i < 4; ++i)
            ogg[page + checksumAt + i] = static_cast<char>(checksum >> 8 * i);
    }
}

} // namespace

PackedClip Encode(const std::string& name, int line, const std::vector<Signal>& channels)
{
    Signal samples;
    for (size_t frame = 0; frame < channels[0].size(); ++frame)
        for (const Signal& channel : channels)
            samples.push_back(channel[frame]);
    const float peak = Peak(samples);
    if (peak < quietestPeak)
        throw Mistake(fmt::format("'{}' is silent", name));
    // The message gives the excess in decibels: a peak of 1.9 is twice the limit and asks for 6.0
    // less.
    if (peak > loudestPeak)
        throw Mistake(fmt::format("'{}' clips: lower its level by {:.1f}", name, 20 * std::log10(peak / loudestPeak)));

    PackedClip clip{name, line, static_cast<double>(channels[0].size()) / sampleRate};
    if (clip.seconds <= longestLossless) {
        clip.bytes = Write(samples, channels.size(), SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    } else {
        clip.bytes = Write(samples, channels.size(), SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        ClearSerialNumber(clip.bytes);
    }
    return clip;
}

PackedClip EncodeArc(const std::string& name, int line, const std::vector<Signal>& ring, size_t start, size_t end)
{
    std::vector<Signal> arc;
    for (const Signal& channel : ring) {
        Signal& cut = arc.emplace_back(end - start + 2 * arcMargin);
        // Adding the ring's size first keeps the unsigned subtraction from wrapping below zero,
        // and the remainder allows for rings shorter than the margin. In a ring of 1000 with
        // `start` at 0 the cut begins at 488, so its sample 512 is the ring's sample 0.
        const size_t first = start + channel.size() - arcMargin % channel.size();
        for (size_t i = 0; i < cut.size(); ++i)
            cut[i] = channel[(first + i) % channel.size()];
    }
    PackedClip clip = Encode(name, line, arc);
    clip.seconds = static_cast<double>(end - start) / sampleRate;
    return clip;
}

Signal Decode(const PackedClip& clip)
{
    const engine::MemoryFile file(clip.bytes);
    Signal samples(file.Info().frames * file.Info().channels);
    sf_read_float(file.Handle(), samples.data(), samples.size());
    // Half the surplus lies on each side. A stereo arc of 2000 frames is stored as 3024, so (6048
    // - 4000) / 2 = 1024 samples go from each end. A clip straight from Encode has no surplus.
    const size_t margin = (samples.size() - Samples(clip.seconds) * file.Info().channels) / 2;
    return {samples.begin() + margin, samples.end() - margin};
}

std::string ToWav(const PackedClip& clip)
{
    return Write(Decode(clip), engine::MemoryFile(clip.bytes).Info().channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

} // namespace pack::sound
