#pragma once

#include "engine/platform/Platform.h"

#include <set>
#include <vector>

namespace engine {

/// A device for tests and play-throughs: its answers are set from outside and what it is asked to do is recorded.
class ScriptedPlatform final : public Platform {
public:
    /// Keeps its data in a new temporary folder, which goes with it.
    ScriptedPlatform();
    /// Keeps its data in the given folder and leaves it there, as between two launches.
    explicit ScriptedPlatform(std::string dataFolder);
    ~ScriptedPlatform() override;

    /// The clock stands still unless it is set.
    DateTime localTime{2024, 6, 5, 12, 0, 0};
    int utcOffsetSeconds = 8 * 3600;
    float batteryLevel = 0.8f;
    std::string deviceId = "scripted-device";
    std::string deviceModel = "Scripted";
    std::set<std::string> installedApps;
    GyroscopeReading gyroscope;

    std::string clipboard;
    bool keptAwake = false;
    bool gyroscopeEnabled = false;
    std::vector<int> vibrations;
    std::vector<std::string> openedAddresses;

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    DateTime LocalTime() const override { return localTime; }
    int64_t UnixMilliseconds() const override { return (localTime.ToSeconds() - utcOffsetSeconds) * 1000; }
    float BatteryLevel() const override { return batteryLevel; }
    std::string DeviceId() const override { return deviceId; }
    std::string DeviceModel() const override { return deviceModel; }
    void KeepAwake(bool awake) override { keptAwake = awake; }
    bool Vibrate(int milliseconds) override;
    void EnableGyroscope(bool enabled) override { gyroscopeEnabled = enabled; }
    GyroscopeReading Gyroscope() const override { return gyroscopeEnabled ? gyroscope : GyroscopeReading{}; }
    bool IsAppInstalled(const std::string& package) const override { return installedApps.contains(package); }

private:
    bool Launch(const std::string& address) override;

    bool ownsFolder = false;
};

} // namespace engine
