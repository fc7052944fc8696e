#pragma once

#include "engine/scene/Node.h"
#include "framework/core/System.h"

namespace VaskFramework {

/// Vibration, screen shake and outside links.
class IPluginSystem : public ISystem {
public:
    /// Both stop the node's tweens, and leave it at the anchored position (0, 0).
    virtual void ShakeScreen(Ref<Node> rect, float time = 0.5f, float strength = 1, int vibrato = 10) = 0;
    virtual void ShakeScreen(Ref<Node> rect, float duration, Vec3 direction, int vibrato = 10,
                             Callback<> onShakeEnd = {}) = 0;

    /// `duration` is in milliseconds; the other values describe the pulse for devices that can shape it.
    /// Does nothing while switched off, in the background, or while the level is paused or won.
    virtual void Vibrate(int duration, float iosDuration, float iosIntensity, float iosSharpness) = 0;

    /// Opens the deep link `androidSchema` if the app is installed, and the address otherwise.
    virtual void URLJump(const std::string& url, const std::string& androidPackageName,
                         const std::string& androidSchema) = 0;
    void URLJump(const std::string& androidURL, const std::string& /*iosURL*/, const std::string& androidPackageName,
                 const std::string& androidSchema)
    {
        URLJump(androidURL, androidPackageName, androidSchema);
    }
    /// The same without the loading mask. False when nothing could be opened.
    virtual bool OpenAndroidPackage(const std::string& packageName, const std::string& defaultUrl,
                                    const std::string& androidSchema) = 0;
};

} // namespace VaskFramework
