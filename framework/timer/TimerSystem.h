/*
 * Declares the timer service, whose timers and hooks live in a private nested component. The
 * component is only named here and defined in the source file, so its lists and signals can change
 * without changing this header.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/timer/ITimerSystem.h"

namespace VaskFramework {

/// Runs delays and hooks from the frame callbacks of its companion.
class TimerSystem : public AbstractSystem<ITimerSystem> {
public:
    void AddOnApplicationPaused(Owner owner, std::function<void(bool)> listener) override;
    void RemoveOnApplicationPaused(Owner owner) override;
    void AddOngoing(Owner owner, float targetTime, std::function<void()> action, OngoingType type) override;
    void AddDelay(Owner owner, float targetTime, std::function<void()> action) override;
    void AddParasiticExecution(Owner owner, std::function<void()> action, ParasiticExectionType type) override;
    void RemoveParasiticExecution(Owner owner, ParasiticExectionType type) override;
    RoutineHandle StartThirdCoroutine(Owner owner, Routine routine) override;

private:
    class TimerController;

    void OnInit() override;

    // Empty until OnInit has run; the timer and hook calls need it.
    Ref<TimerController> controller;
};

} // namespace VaskFramework
