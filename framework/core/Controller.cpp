/*
 * Forwards a behaviour's common requests to the level, plugin and debug systems and to the
 * settings of the application object. Nothing is cached here, so a changed switch or pause shows
 * at the next call.
 */
#include "framework/core/Controller.h"

#include "engine/input/Input.h"
#include "framework/debug/IDebugSystem.h"
#include "framework/level/ILevelSystem.h"
#include "framework/plugins/IPluginSystem.h"
#include "framework/startup/Tovelgame.h"

namespace VaskFramework {

bool IController::IsGameLevelPaused()
{
    return Levels().IsGameLevelPaused();
}

void IController::Vibrate(int duration, float iosDuration, float iosIntensity, float iosSharpness)
{
    Plugins().Vibrate(duration, iosDuration, iosIntensity, iosSharpness);
}

bool IController::IsDeveloperKeyDown(Key key)
{
    // The switch is tested first, so the key is not even polled while it is off.
    return GetSystem<IDebugSystem>()->EnabledDebug && Input::WasPressed(key);
}

const Settings& IController::GetSettings()
{
    return Tovelgame::Current()->settings;
}

} // namespace VaskFramework
