#include "framework/save/FileUtility.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "framework/save/IEncryptionUtility.h"
#include "services/crypto/Encoding.h"

#include <cerrno>
#include <fmt/format.h>
#include <system_error>

namespace VaskFramework {
namespace {

std::string PathOf(const std::string& fileName)
{
    return Platform::Current().DataFolder() + "/" + fileName;
}

std::string LastError()
{
    return std::generic_category().message(errno);
}

/// The name that a file which cannot be read is kept under, beside its own.
std::string UnreadableTag()
{
    const DateTime now = Platform::Current().LocalTime();
    return fmt::format("unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

} // namespace

bool FileUtility::HasFile(const std::string& fileName) const
{
    return FileExists(PathOf(fileName));
}

void FileUtility::SaveFile(const std::string& fileName, std::string_view saveData)
{
    if (untouchable.contains(fileName))
        LogWarning("Not saved: {} is kept as it is, since it could not be read", PathOf(fileName));
    else if (WriteFileAtomically(PathOf(fileName), GetUtility<IEncryptionUtility>()->AESEncrypt(ToBase64(saveData))))
        Log("保存在{}", PathOf(fileName));
}

std::string FileUtility::GetFile(const std::string& fileName)
{
    const std::string path = PathOf(fileName);
    RemoveStaleTemporaries(path);
    if (!FileExists(path))
        return "";
    const std::optional<std::string> stored = ReadFile(path);
    const std::string problem = stored ? "it cannot be deciphered" : LastError();
    if (stored)
        if (std::optional<std::string> text = Decipher(*stored))
            return std::move(*text);

    // The player's progress may be in it all the same: with another key, or once the device lets it be read.
    if (const auto kept = KeepAside(path, UnreadableTag())) {
        LogWarning("Cannot read {} ({}): kept it as {} and started afresh", path, problem, *kept);
    } else {
        LogError("Cannot read {} ({}) nor move it aside ({}): started afresh, and it will not be written over", path,
                 problem, LastError());
        untouchable.insert(fileName);
    }
    return "";
}

std::optional<std::string> FileUtility::Decipher(std::string_view stored) const
{
    // An empty text is stored as an empty file, and any other as a cipher of something.
    if (stored.empty())
        return "";
    const std::string base64 = GetUtility<IEncryptionUtility>()->AESDecrypt(stored);
    if (base64.empty())
        return std::nullopt;
    return FromBase64(base64);
}

} // namespace VaskFramework
