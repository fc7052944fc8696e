/*
 * Reads whole files into memory, and replaces files by renaming a finished temporary over them.
 */
#include "tools/pack/common/Files.h"

#include "tools/pack/common/SourceError.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace pack {

std::string ReadFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string content(error ? 0 : size, '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        throw SourceError({path}, "cannot be read");
    return content;
}

void ReplaceFile(const std::string& path, std::string_view content)
{
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The thread's id keeps two writers of one path apart, and the same folder keeps the rename
    // within one file system.
    const std::string temporary = fmt::format("{}.{}.tmp", path, gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(content.data(), std::ssize(content));
    // Closing flushes, so that a late write error shows in the check below, before the old file is
    // replaced.
    file.close();
    if (!file) {
        std::filesystem::remove(temporary);
        throw std::runtime_error(path + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

} // namespace pack
