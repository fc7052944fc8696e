#pragma once

#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Callback.h"

#include <string>

namespace engine {

/// One reading of the motion sensors. A device without them seems to lie still.
struct GyroscopeReading {
    Quat attitude{1, 0, 0, 0};
    Vec3 gravity{0};
    Vec3 rotationRate{0};
    Vec3 userAcceleration{0};
    float updateInterval = 0;
};

/// Everything the game asks of the device it runs on. Make one before the scene and keep it until after it.
class Platform {
public:
    /// The platform that was made last and still exists. Throws when there is none.
    static Platform& Current();

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    /// The folder of the player's private files, without a final slash. It is made by the first write.
    const std::string& DataFolder() const { return dataFolder; }
    Preferences& Prefs() { return preferences; }

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    virtual DateTime LocalTime() const = 0;
    /// Milliseconds since the start of 1970, UTC.
    virtual int64_t UnixMilliseconds() const = 0;

    /// From 0 to 1; negative when the device cannot tell.
    virtual float BatteryLevel() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string DeviceModel() const = 0;

    virtual void KeepAwake(bool awake) = 0;
    /// False when the device cannot vibrate.
    virtual bool Vibrate(int milliseconds) = 0;
    virtual void EnableGyroscope(bool enabled) = 0;
    virtual GyroscopeReading Gyroscope() const = 0;

    /// Hands a web address or deep link to the app that handles it. False when it is no address or cannot be opened.
    bool OpenAddress(const std::string& address);
    virtual bool IsAppInstalled(const std::string& package) const = 0;

    /// Ends the main loop after the current frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    bool IsInBackground() const { return inBackground; }
    void SetInBackground(bool background);
    /// Raised with true when the app goes to the background, and with false when it returns.
    Signal<bool> onBackground;

protected:
    explicit Platform(std::string dataFolder);
    virtual bool Launch(const std::string& address) = 0;

private:
    std::string dataFolder;
    Preferences preferences;
    Platform* previous;
    bool quitting = false;
    bool inBackground = false;
};

} // namespace engine
