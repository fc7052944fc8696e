#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool FileExists(const std::string& path);

/// The whole file, or nothing when it is missing or cannot be read; errno then tells why.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old contents whole. The file, and any
/// folder made for it, is for its owner only. A failure is logged as an error and gives false.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view contents);

/// Removes the temporaries that writes of this file left when they were cut short: those beside it that have not
/// changed for a minute. The one who reads a file at start-up calls it.
void RemoveStaleTemporaries(const std::string& path);

/// Renames the file, or whatever is in its place, to `path` + "." + `tag`, or with "-2", "-3"... after that when the
/// name is taken: it never replaces anything. Returns the new path, or nothing when it could not be moved; errno then
/// tells why.
std::optional<std::string> KeepAside(const std::string& path, std::string_view tag);

/// True when the file is gone afterwards.
bool RemoveFile(const std::string& path);

/// While it lives, reading the file at `path` fails with the error `readError`, and moving it elsewhere with
/// `moveError` (0 leaves that alone), as on a device that refuses them. For tests: not every such failure can be made
/// for real, and none by the superuser. Other operations on the file go on as usual.
class FileFault {
public:
    FileFault(std::string path, int readError, int moveError = 0);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    const std::string path;
    const int readError;
    const int moveError;
};

} // namespace engine
