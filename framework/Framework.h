#pragma once

// What a level or a shared component needs of the framework.

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "framework/audio/IAudioSystem.h"
#include "framework/level/ILevelSystem.h"
#include "framework/level/Level.h"
#include "framework/plugins/IPluginSystem.h"
#include "framework/resources/IResourceSystem.h"
#include "framework/timer/ITimerSystem.h"
#include "framework/ui/IUISystem.h"
#include "framework/ui/UIDepth.h"

namespace game {
using namespace VaskFramework;
}
