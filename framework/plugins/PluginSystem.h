/*
 * Declares the platform-facing effects: two shakes, vibration and links. Its only state is a pause
 * flag, set by a callback registered in `OnInit` and read by `Vibrate`.
 */
#pragma once

#include "framework/plugins/IPluginSystem.h"

namespace VaskFramework {

/// Hands vibrations and links to the platform, and shakes nodes with tweens.
class PluginSystem : public AbstractSystem<IPluginSystem> {
public:
    // Takes a strength that is scaled and applied equally to x and y; the other overload takes the
    // vector itself.
    void ShakeScreen(Ref<Node> rect, float time, float strength, int vibrato) override;
    void ShakeScreen(Ref<Node> rect, float duration, Vec3 direction, int vibrato, Callback<> onShakeEnd) override;
    void Vibrate(int duration, float iosDuration, float iosIntensity, float iosSharpness) override;
    void URLJump(const std::string& url, const std::string& androidPackageName,
                 const std::string& androidSchema) override;
    bool OpenAndroidPackage(const std::string& packageName, const std::string& defaultUrl,
                            const std::string& androidSchema) override;

private:
    void OnInit() override;

    bool isGamePaused = false;
};

} // namespace VaskFramework
