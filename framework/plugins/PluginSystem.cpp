/*
 * Shakes nodes by tween, and passes vibrations and links to the platform. Vibration depends on the
 * save data, the level state and a pause flag that a timer callback keeps current. A link goes
 * through `OpenAndroidPackage` behind a loading mask.
 */
#include "framework/plugins/PluginSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/level/ILevelSystem.h"
#include "framework/save/IArchiveSystem.h"
#include "framework/timer/ITimerSystem.h"
#include "framework/ui/IUISystem.h"

namespace VaskFramework {
namespace {

constexpr float unitsPerStrength = 10;
constexpr float linkTimeoutSeconds = 5;

// Stops running tweens before centring the node, so that none moves it during the shake. Centring
// it again at the end removes any leftover offset before `onEnd` runs.
Tween ShakeAboutCentre(Ref<Node> rect, float seconds, Shake shake, Callback<> onEnd)
{
    rect->KillTweens();
    rect->SetAnchoredPosition({0, 0});
    return rect->ShakePosition(seconds, shake).OnComplete(rect, [rect, onEnd] {
        rect->SetAnchoredPosition({0, 0});
        onEnd();
    });
}

} // namespace

void PluginSystem::OnInit()
{
    Timers().AddOnApplicationPaused(this, [this](bool paused) { isGamePaused = paused; });
}

void PluginSystem::ShakeScreen(Ref<Node> rect, float time, float strength, int vibrato)
{
    // Strength 1 becomes 10 units on x and y, and 0 on z.
    ShakeAboutCentre(rect, time, {Vec3(Vec2(strength * unitsPerStrength), 0), vibrato}, {});
}

void PluginSystem::ShakeScreen(Ref<Node> rect, float duration, Vec3 direction, int vibrato, Callback<> onShakeEnd)
{
    // Here `direction` is used unscaled, unlike the strength above.
    ShakeAboutCentre(rect, duration, {direction, vibrato}, std::move(onShakeEnd)).SetEase(Ease::Linear);
}

void PluginSystem::Vibrate(int duration, float, float, float)
{
    // The archive system must exist before its settings are read. The three unnamed parameters
    // have no effect here.
    if (!GetSystem<IArchiveSystem>() || !SaveData().VibrateEnabled || isGamePaused || duration <= 0)
        return;
    if (!Levels().IsGameLevelPaused() && !Levels().IsCurrentLevelWin())
        Platform::Current().Vibrate(duration);
}

void PluginSystem::URLJump(const std::string& url, const std::string& androidPackageName,
                           const std::string& androidSchema)
{
    // Ends here even when the app is installed, before any mask is shown.
    if (url.empty())
        return Log("链接未设置：这个按钮在此版本中不打开任何页面");
    // When nothing opens, the mask stays until it times out and says so.
    UI().ShowLoadingPanel(linkTimeoutSeconds, timeoutWarningKey);
    if (OpenAndroidPackage(androidPackageName, url, androidSchema))
        UI().CloseCurrentTempPanel();
}

bool PluginSystem::OpenAndroidPackage(const std::string& packageName, const std::string& defaultUrl,
                                      const std::string& androidSchema)
{
    Platform& platform = Platform::Current();
    return platform.OpenAddress(platform.IsAppInstalled(packageName) ? androidSchema : defaultUrl);
}

} // namespace VaskFramework
