/*
 * Answers the engine's questions about a Linux desktop. Clipboard, battery, screen saver and web
 * addresses go through SDL; the time and the model come from the system's own calls. The battery
 * level and the device id are fetched on first use and kept in mutable members, so the const
 * getters can fill them.
 */
#include "engine/platform/DesktopPlatform.h"

#include "engine/platform/Files.h"

#include <SDL.h>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <pwd.h>
#include <random>
#include <sys/utsname.h>
#include <unistd.h>

namespace engine {
namespace {

/// A reading asks the system bus, which is too slow for every frame.
constexpr uint64_t batteryReadingMilliseconds = 30'000;

std::string DataHome()
{
    // A relative path is passed over, since it would make the data folder depend on where the game
    // was started.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/')
        return folder;
    const char* home = std::getenv("HOME");
    // Without HOME the user database is asked, and after that the current folder has to do.
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::string(home) + "/.local/share";
}

} // namespace

DesktopPlatform::DesktopPlatform(const std::string& appName) : Platform(DataHome() + "/" + appName) {}

std::string DesktopPlatform::Clipboard() const
{
    // SDL hands over a copy that the caller must release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopPlatform::SetClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

DateTime DesktopPlatform::LocalTime() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the offset turns UTC seconds into wall clock seconds, which FromSeconds splits
    // without a time zone. At UTC+8 the offset is 28800, so 12:00 UTC shows as 20:00.
    return DateTime::FromSeconds(now + local.tm_gmtoff);
}

int64_t DesktopPlatform::UnixMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

float DesktopPlatform::BatteryLevel() const
{
    // The next reading is due at 0 to begin with, so the first call asks at once.
    if (const uint64_t now = SDL_GetTicks64(); now >= nextBatteryReading) {
        int percent = -1;
        SDL_GetPowerInfo(nullptr, &percent);
        batteryLevel = percent < 0 ? -1.0f : percent / 100.0f;
        nextBatteryReading = now + batteryReadingMilliseconds;
    }
    return batteryLevel;
}

// The id leaves the device, so it is a random one of this installation and not the machine's own.
std::string DesktopPlatform::DeviceId() const
{
    const std::string path = DataFolder() + "/device-id";
    if (deviceId.empty()) {
        RemoveStaleTemporaries(path);
        deviceId = ReadFile(path).value_or("");
    }
    if (deviceId.empty()) {
        std::random_device random;
        // Four numbers of eight hexadecimal digits each give an id of 32 characters.
        deviceId = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        // A failed write is let pass: the id in memory still serves until the end of this run.
        std::ignore = WriteFileAtomically(path, deviceId);
    }
    return deviceId;
}

std::string DesktopPlatform::DeviceModel() const
{
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

void DesktopPlatform::KeepAwake(bool awake)
{
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// SDL passes the address to xdg-open as one argument, without a shell.
bool DesktopPlatform::Launch(const std::string& address)
{
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace engine
