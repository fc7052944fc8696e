/*
 * Gives a class access to the application object by inheritance: the markers hold static templates
 * that forward to Architecture::Instance(), except for SendCommand, which runs the command itself.
 * The markers have no data members, so a class can combine several without gaining state.
 * Registration hands over ownership as a unique_ptr, while lookups give a Ref.
 */
#pragma once

#include "framework/core/Architecture.h"

namespace VaskFramework {

// A class gains access to the application object by deriving from these markers.

class IADSystem;
class IArchiveSystem;
class IAudioSystem;
class ILevelSystem;
class IPluginSystem;
class IResourceSystem;
class ITimerSystem;
class IUISystem;
struct SaveDataClass;

// The named accessors return types that are only declared above, because the service interfaces
// build on System.h, which includes this header. A caller includes the interface's own header to
// use the result.
struct ICanGetSystem {
    template <class TSystem>
    static Ref<TSystem> GetSystem()
    {
        return Architecture::Instance().GetSystem<TSystem>();
    }

    /// Short for the systems in most use: `Audio().PlayEFF("kala")`.
    static IADSystem& Ads();
    static IArchiveSystem& Archive();
    static IAudioSystem& Audio();
    static ILevelSystem& Levels();
    static IPluginSystem& Plugins();
    static IResourceSystem& Resources();
    static ITimerSystem& Timers();
    static IUISystem& UI();
    static SaveDataClass& SaveData();
};

struct ICanGetModel {
    template <class TModel>
    static Ref<TModel> GetModel()
    {
        return Architecture::Instance().GetModel<TModel>();
    }
};

struct ICanGetUtility {
    template <class TUtility>
    static Ref<TUtility> GetUtility()
    {
        return Architecture::Instance().GetUtility<TUtility>();
    }
};

struct ICanRegisterEvent {
    template <class TEvent>
    static void RegisterEvent(Owner owner, typename TEvent::Listener listener)
    {
        // The owner travels with the listener because UnRegisterEvent has nothing else to find it
        // by.
        Architecture::Instance().Events().RegisterEvent<TEvent>(owner, std::move(listener));
    }

    template <class TEvent>
    static void UnRegisterEvent(Owner owner)
    {
        Architecture::Instance().Events().UnRegisterEvent<TEvent>(owner);
    }
};

struct ICanSendEvent {
    template <class TEvent, class... Args>
    static void SendEvent(Args... args)
    {
        Architecture::Instance().Events().Trigger<TEvent>(args...);
    }
};

struct ICanSendCommand {
    template <class TCommand>
    static void SendCommand(TCommand command = {})
    {
        // Runs at once on this call's own copy, so the command has finished and is destroyed by
        // the time SendCommand returns. Leaving out the argument needs a TCommand that can be
        // built from {}.
        command.Execute();
    }
};

struct ICanRegisterSystem {
    template <class TSystem>
    static void RegisterSystem(std::unique_ptr<TSystem> system)
    {
        Architecture::Instance().RegisterSystem(std::move(system));
    }
};

struct ICanRegisterModel {
    template <class TModel>
    static void RegisterModel(std::unique_ptr<TModel> model)
    {
        Architecture::Instance().RegisterModel(std::move(model));
    }
};

struct ICanRegisterUtility {
    template <class TUtility>
    static void RegisterUtility(std::unique_ptr<TUtility> utility)
    {
        Architecture::Instance().RegisterUtility(std::move(utility));
    }
};

} // namespace VaskFramework
