/*
 * Reads, replaces, moves and removes files with POSIX calls. Inside, a failed step of a write
 * throws through Require, and WriteFileAtomically turns that into a logged error and false; the
 * other functions report by their result and errno. A write goes to a temporary beside the target,
 * which is then renamed over it, and RemoveStaleTemporaries later clears away temporaries that
 * were never renamed. Living FileFault objects stand in a shared list that ReadFile and KeepAside
 * consult before they touch the disk.
 */
#include "engine/platform/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// What `mkostemp` puts in place of the six Xs.
constexpr size_t temporaryTailLength = 6;
constexpr auto staleAfter = std::chrono::minutes(1);

// Borrowed pointers: each fault adds itself when made and takes itself out when destroyed. The
// list has no lock.
std::vector<const FileFault*> faults;

/// Sets errno and gives true when a fault makes the operation on the path fail.
bool Fails(const std::string& path, const int FileFault::*error)
{
    // A fault whose chosen error is 0 does not count, so the search goes on to another one for the
    // same path.
    const auto fault = std::ranges::find_if(faults, [&](const FileFault* f) { return f->path == path && f->*error; });
    if (fault == faults.end())
        return false;
    errno = (*fault)->*error;
    return true;
}

/// A rename that gives EEXIST rather than replace what is there.
bool MoveWithoutReplacing(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two mean that the flag is not supported. Other errors, EEXIST among them, go to the
    // caller as they are.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot rename that way. Nothing else writes in the player's folder meanwhile.
    if (FileExists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool IsTemporaryOf(const std::string& name, const std::string& fileName)
{
    // For "save.dat" the name "save.dat.a1B2c3" fits: 8 + 1 + 6 = 15 characters. The length is
    // compared first, so that stepping back six characters from the end stays inside the name.
    return name.size() == fileName.size() + 1 + temporaryTailLength && name.starts_with(fileName + ".") &&
           std::all_of(name.end() - temporaryTailLength, name.end(), [](unsigned char c) { return std::isalnum(c); });
}

/// Closes a file descriptor at the end of the scope.
class Descriptor {
public:
    // Takes over the number. A negative one, from an open that failed, is allowed and is not
    // closed.
    explicit Descriptor(int number) : number(number) {}
    // A copy would close the same number twice, and by then it may belong to another file.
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
    // Reads errno, so the call that failed must be the last one made before this. The exception
    // keeps the code, whatever later clean-up does to errno.
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

std::string FolderOf(const std::string& path)
{
    // The final slash stays, because MakeFolders makes a folder for what stands before each slash.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

void MakeFolders(const std::string& folder)
{
    // The search starts at 1 to skip the root's slash: "/a/b/" makes "/a" and then "/a/b".
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string step = folder.substr(0, slash);
        Require(FileExists(step) || mkdir(step.c_str(), S_IRWXU) == 0);
    }
}

void WriteAll(const Descriptor& file, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = write(file.number, contents.data(), contents.size());
        // A write that a signal interrupted took nothing, so the loop tries the same bytes again.
        // A short write drops only the part that was taken.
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
    if (Fails(path, &FileFault::readError))
        return std::nullopt;
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.number < 0)
        return std::nullopt;
    std::string contents;
    char block[16384];
    // Only 0, the end of the file, ends the loop; -1 enters the body, where an interrupted read is
    // repeated.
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
    // The temporary stands in the target's own folder because a rename cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    try {
        MakeFolders(folder);
        const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
        Require(file.number >= 0);
        WriteAll(file, contents);
        // The contents must be on the disk before the rename. Otherwise a power cut could leave
        // the new name on a file that is empty or cut short.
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

void RemoveStaleTemporaries(const std::string& path)
{
    const fs::path file(path);
    // A younger temporary may belong to a write that is still going on.
    const auto staleBefore = fs::file_time_type::clock::now() - staleAfter;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryOf(entry->path().filename(), file.filename()) && entry->is_regular_file(ignored) &&
            entry->last_write_time(ignored) < staleBefore && fs::remove(entry->path(), ignored))
            Log("Removed {}, left by a write that was cut short", entry->path().string());
    }
}

std::optional<std::string> KeepAside(const std::string& path, std::string_view tag)
{
    if (Fails(path, &FileFault::moveError))
        return std::nullopt;
    // With the tag "bad", "save" becomes "save.bad", then "save.bad-2", then "save.bad-3".
    for (int copy = 1;; ++copy) {
        std::string kept = fmt::format("{}.{}", path, tag);
        if (copy > 1)
            kept += fmt::format("-{}", copy);
        if (MoveWithoutReplacing(path, kept))
            return kept;
        // Only a taken name is worth another try; with any other error the loop might never end.
        if (errno != EEXIST)
            return std::nullopt;
    }
}

bool RemoveFile(const std::string& path)
{
    // A file that was not there to begin with counts as removed.
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

FileFault::FileFault(std::string path, int readError, int moveError)
    : path(std::move(path)), readError(readError), moveError(moveError)
{
    faults.push_back(this);
}

FileFault::~FileFault()
{
    std::erase(faults, this);
}

} // namespace engine
