/*
 * Runs timers and frame hooks. The system itself only forwards requests: a companion component
 * holds the timer lists and hook signals, and its frame callbacks work through them. Pause
 * listeners go to the platform and detached routines to the routine runner, so neither depends on
 * the companion.
 */
#include "framework/timer/TimerSystem.h"

#include "engine/platform/Platform.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Time.h"
#include "framework/core/SceneLayout.h"

#include <array>
#include <list>

namespace VaskFramework {

class TimerSystem::TimerController : public Component {
public:
    struct Timer {
        Callback<> action;
        float targetTime;
        bool isOngoing;
        float timer = 0;
    };

    // The enumerator's value is the index, so the enum's order and the array's size of three
    // belong together. An index beyond it makes `at` throw.
    Signal<>& Hooks(ParasiticExectionType type) { return hooks.at(static_cast<size_t>(type)); }

    // Lists, because adding or erasing an entry leaves iterators to the others valid, and actions
    // may add timers while Advance is walking.
    std::list<Timer> delayLinkedList, updateLinkedList, fixedUpdateLinkedList;

private:
    void OnUpdate() override
    {
        // Hooks come first, so a timer that a hook adds is already advanced in this same frame.
        Hooks(ParasiticExectionType::Update)();
        Advance(delayLinkedList);
        Advance(updateLinkedList);
    }

    void OnPhysicsStep() override
    {
        Hooks(ParasiticExectionType::FixedUpdate)();
        Advance(fixedUpdateLinkedList);
    }

    void OnLateUpdate() override { Hooks(ParasiticExectionType::LateUpdate)(); }

    /// The next entry is noted first, so one that the last entry adds waits for the next round.
    static void Advance(std::list<Timer>& timers)
    {
        for (auto next = timers.begin(); next != timers.end();) {
            const auto entry = next++;
            entry->timer += Time::Delta();
            // Strictly greater: with a target of 1 and steps of 0.4 the sums are 0.4, 0.8 and 1.2.
            // A delay fires on the third step only; an ongoing entry runs on all three.
            const bool isOver = entry->timer > entry->targetTime;
            if (isOver || entry->isOngoing)
                entry->action();
            // Erased only after the call, so the entry outlives its own action. One whose callback
            // tests empty goes before its time is up.
            if (isOver || !entry->action)
                timers.erase(entry);
        }
    }

    std::array<Signal<>, 3> hooks;
};

void TimerSystem::OnInit()
{
    // Must come before any timer or hook is added, since those calls dereference the companion
    // unchecked.
    controller = AddCompanion<TimerController>("TimerSystem");
}

void TimerSystem::AddOnApplicationPaused(Owner owner, std::function<void(bool)> listener)
{
    Platform::Current().onBackground.Add(owner, std::move(listener));
}

void TimerSystem::RemoveOnApplicationPaused(Owner owner)
{
    Platform::Current().onBackground.Remove(owner);
}

void TimerSystem::AddOngoing(Owner owner, float targetTime, std::function<void()> action, OngoingType type)
{
    auto& timers = type == OngoingType::Update ? controller->updateLinkedList : controller->fixedUpdateLinkedList;
    timers.push_back({{owner, std::move(action)}, targetTime, true});
}

void TimerSystem::AddDelay(Owner owner, float targetTime, std::function<void()> action)
{
    controller->delayLinkedList.push_back({{owner, std::move(action)}, targetTime, false});
}

void TimerSystem::AddParasiticExecution(Owner owner, std::function<void()> action, ParasiticExectionType type)
{
    controller->Hooks(type).Add(owner, std::move(action));
}

void TimerSystem::RemoveParasiticExecution(Owner owner, ParasiticExectionType type)
{
    controller->Hooks(type).Remove(owner);
}

RoutineHandle TimerSystem::StartThirdCoroutine(Owner owner, Routine routine)
{
    return RoutineRunner::Current().StartDetached(owner, std::move(routine));
}

} // namespace VaskFramework
