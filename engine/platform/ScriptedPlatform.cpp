/*
 * Stands in for a device: it records vibrations and opened addresses and reports success for both.
 * Its data folder is either given by the caller and left alone, or a fresh temporary one that the
 * destructor deletes.
 */
#include "engine/platform/ScriptedPlatform.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

std::string MakeTemporaryFolder()
{
    std::string folder = std::filesystem::temp_directory_path() / "scripted-platform-XXXXXX";
    // mkdtemp writes the unique name over the Xs in place, so `folder` then holds the real path.
    if (!mkdtemp(folder.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make " + folder);
    return folder;
}

} // namespace

ScriptedPlatform::ScriptedPlatform() : Platform(MakeTemporaryFolder()), ownsFolder(true) {}

ScriptedPlatform::ScriptedPlatform(std::string dataFolder) : Platform(std::move(dataFolder)) {}

ScriptedPlatform::~ScriptedPlatform()
{
    // Errors are collected here because an exception must not leave a destructor.
    std::error_code ignored;
    if (ownsFolder)
        std::filesystem::remove_all(DataFolder(), ignored);
}

bool ScriptedPlatform::Vibrate(int milliseconds)
{
    vibrations.push_back(milliseconds);
    return true;
}

bool ScriptedPlatform::Launch(const std::string& address)
{
    openedAddresses.push_back(address);
    return true;
}

} // namespace engine
