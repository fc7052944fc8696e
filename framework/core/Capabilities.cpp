/*
 * Turns the short accessors into lookups by interface type, dereferencing the result at once. A
 * caller therefore needs the system to be registered already; code that may run earlier tests
 * GetSystem itself, as DebugController::OnUpdate does.
 */
#include "framework/core/Capabilities.h"

#include "framework/ads/IADSystem.h"
#include "framework/audio/IAudioSystem.h"
#include "framework/level/ILevelSystem.h"
#include "framework/plugins/IPluginSystem.h"
#include "framework/resources/IResourceSystem.h"
#include "framework/save/IArchiveSystem.h"
#include "framework/timer/ITimerSystem.h"
#include "framework/ui/IUISystem.h"

namespace VaskFramework {

IADSystem& ICanGetSystem::Ads()
{
    return *GetSystem<IADSystem>();
}

IArchiveSystem& ICanGetSystem::Archive()
{
    return *GetSystem<IArchiveSystem>();
}

IAudioSystem& ICanGetSystem::Audio()
{
    return *GetSystem<IAudioSystem>();
}

ILevelSystem& ICanGetSystem::Levels()
{
    return *GetSystem<ILevelSystem>();
}

IPluginSystem& ICanGetSystem::Plugins()
{
    return *GetSystem<IPluginSystem>();
}

IResourceSystem& ICanGetSystem::Resources()
{
    return *GetSystem<IResourceSystem>();
}

ITimerSystem& ICanGetSystem::Timers()
{
    return *GetSystem<ITimerSystem>();
}

IUISystem& ICanGetSystem::UI()
{
    return *GetSystem<IUISystem>();
}

SaveDataClass& ICanGetSystem::SaveData()
{
    // Goes through the archive system, so that one must be registered too. The caller gets a
    // reference, and changes made through it need Archive().SaveFile() to be written.
    return Archive().saveDataClass();
}

} // namespace VaskFramework
