#pragma once

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound file that lies in memory, opened with libsndfile. Include this from .cpp files only.
class MemoryFile {
public:
    /// Reads `bytes`, which must outlive the file.
    explicit MemoryFile(std::string_view bytes) : bytes(bytes) { Open(SFM_READ); }
    /// Writes into `target`, which is complete once the file has been destroyed.
    MemoryFile(std::string& target, const SF_INFO& format) : target(&target), info(format) { Open(SFM_WRITE); }
    MemoryFile(MemoryFile&&) = delete;

    /// Null when the file could not be opened.
    SNDFILE* Handle() const { return handle.get(); }
    const SF_INFO& Info() const { return info; }

private:
    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
    static sf_count_t Tell(void* file) { return Of(file).offset; }

    static sf_count_t Seek(sf_count_t distance, int origin, void* file)
    {
        const sf_count_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? Tell(file) : Length(file);
        return Of(file).offset = std::clamp<sf_count_t>(from + distance, 0, Length(file));
    }

    static sf_count_t Read(void* to, sf_count_t count, void* file)
    {
        const sf_count_t read = Of(file).bytes.copy(static_cast<char*>(to), count, Tell(file));
        Of(file).offset += read;
        return read;
    }

    static sf_count_t Write(const void* from, sf_count_t count, void* file)
    {
        Of(file).bytes = Of(file).target->replace(Tell(file), count, static_cast<const char*>(from), count);
        Of(file).offset += count;
        return count;
    }

    void Open(int mode)
    {
        SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
        handle.reset(sf_open_virtual(&io, mode, &info, this));
    }

    std::string_view bytes;
    std::string* target = nullptr;
    sf_count_t offset = 0;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, sf_close};
};

} // namespace engine
