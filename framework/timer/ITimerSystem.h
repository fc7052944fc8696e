#pragma once

#include "engine/scene/Routine.h"
#include "framework/core/System.h"

namespace VaskFramework {

enum class OngoingType { Update, FixedUpdate };
enum class ParasiticExectionType { Update, FixedUpdate, LateUpdate };

/// Delays and frame hooks. Each ends with its owner. Times are scaled; hooks run at any time scale.
class ITimerSystem : public ISystem {
public:
    /// The listener gets true when the app goes to the background, and false when it returns.
    virtual void AddOnApplicationPaused(Owner owner, std::function<void(bool)> listener) = 0;
    virtual void RemoveOnApplicationPaused(Owner owner) = 0;

    /// Calls `action` every frame or physics step, up to and including the one that passes `targetTime`.
    virtual void AddOngoing(Owner owner, float targetTime, std::function<void()> action, OngoingType type) = 0;
    /// Calls `action` once, in the frame that passes `targetTime`.
    virtual void AddDelay(Owner owner, float targetTime, std::function<void()> action) = 0;

    virtual void AddParasiticExecution(Owner owner, std::function<void()> action, ParasiticExectionType type) = 0;
    virtual void RemoveParasiticExecution(Owner owner, ParasiticExectionType type) = 0;

    /// Runs a routine that goes on while its owner lives, even if that is an inactive component or none at all.
    virtual RoutineHandle StartThirdCoroutine(Owner owner, Routine routine) = 0;
};

} // namespace VaskFramework
