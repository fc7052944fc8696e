#include "engine/platform/Files.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

/// Closes a file descriptor at the end of the scope.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    const int number;
};

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

void MakeFolders(const std::string& folder)
{
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string step = folder.substr(0, slash);
        Require(FileExists(step) || mkdir(step.c_str(), S_IRWXU) == 0);
    }
}

void WriteAll(const Descriptor& file, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = write(file.number, contents.data(), contents.size());
        Require(written >= 0 || errno == EINTR);
        if (written > 0)
            contents.remove_prefix(written);
    }
}

} // namespace

bool FileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.number < 0)
        return std::nullopt;
    std::string contents;
    char block[16384];
    while (const ssize_t count = read(file.number, block, sizeof block)) {
        if (count > 0)
            contents.append(block, count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return contents;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents)
{
    const std::string folder = FolderOf(path);
    std::string temporary = path + ".XXXXXX";
    try {
        MakeFolders(folder);
        const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
        Require(file.number >= 0);
        WriteAll(file, contents);
        Require(fsync(file.number) == 0);
        Require(std::rename(temporary.c_str(), path.c_str()) == 0);
    } catch (const std::system_error& error) {
        unlink(temporary.c_str());
        LogError("Cannot write {}: {}", path, error.code().message());
        return false;
    }
    // The new name survives a power cut only once the folder is on the disk too. Not every file system can do this.
    const Descriptor folderFile(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFile.number >= 0)
        fsync(folderFile.number);
    return true;
}

bool RemoveFile(const std::string& path)
{
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace engine
