#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"
#include "framework/core/Capabilities.h"

namespace VaskFramework {

struct Settings;

/// What a game behaviour needs to use the services.
struct IController : ICanGetModel, ICanGetSystem, ICanGetUtility, ICanRegisterEvent, ICanSendCommand {
    static bool IsGameLevelPaused();
    /// See IPluginSystem::Vibrate.
    static void Vibrate(int duration, float iosDuration, float iosIntensity, float iosSharpness);
    /// Whether a developer's shortcut went down in this frame; never while the debug menu is switched off.
    static bool IsDeveloperKeyDown(Key key);
    static const Settings& GetSettings();
};

/// A component that uses the services: the usual base of game behaviours.
class Controller : public Component, public IController {};

} // namespace VaskFramework
