#pragma once

#include "engine/platform/Platform.h"

namespace engine {

/// A Linux desktop. It has no vibration, gyroscope or installed phone apps; the clipboard needs an open Window.
class DesktopPlatform final : public Platform {
public:
    /// The player's data lives in `$XDG_DATA_HOME/<appName>`.
    explicit DesktopPlatform(const std::string& appName);

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    DateTime LocalTime() const override;
    int64_t UnixMilliseconds() const override;
    float BatteryLevel() const override;
    std::string DeviceId() const override;
    std::string DeviceModel() const override;
    void KeepAwake(bool awake) override;
    bool Vibrate(int) override { return false; }
    void EnableGyroscope(bool) override {}
    GyroscopeReading Gyroscope() const override { return {}; }
    bool IsAppInstalled(const std::string&) const override { return false; }

private:
    bool Launch(const std::string& address) override;

    mutable std::string deviceId;
    mutable float batteryLevel = -1;
    mutable uint64_t nextBatteryReading = 0;
};

} // namespace engine
