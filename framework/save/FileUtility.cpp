#include "framework/save/FileUtility.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "framework/save/IEncryptionUtility.h"
#include "services/crypto/Encoding.h"

namespace VaskFramework {
namespace {

std::string PathOf(const std::string& fileName)
{
    return Platform::Current().DataFolder() + "/" + fileName;
}

} // namespace

bool FileUtility::HasFile(const std::string& fileName) const
{
    return FileExists(PathOf(fileName));
}

void FileUtility::SaveFile(const std::string& fileName, std::string_view saveData)
{
    if (WriteFileAtomically(PathOf(fileName), GetUtility<IEncryptionUtility>()->AESEncrypt(ToBase64(saveData))))
        Log("保存在{}", PathOf(fileName));
}

std::string FileUtility::GetFile(const std::string& fileName) const
{
    return FromBase64(GetUtility<IEncryptionUtility>()->AESDecrypt(ReadFile(PathOf(fileName)).value_or("")))
        .value_or("");
}

} // namespace VaskFramework
