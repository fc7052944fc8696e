/*
 * Runs coroutines that wait on the game's clocks. A started routine runs until it awaits a Wait,
 * which records the innermost coroutine and its due time in the RunningRoutine; RoutineRunner then
 * resumes those that are due in the current phase. A routine that awaits another hands control
 * straight to it and gets it back when that one finishes. Stopping only marks a routine as ended,
 * and the Sweep phase destroys its coroutine.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double slack = 1e-5;
constexpr const char* detachedName = "(detached)";

double ClockOf(Wait::Unit unit)
{
    switch (unit) {
    case Wait::Unit::Seconds:
        return Time::Now();
    case Wait::Unit::RealSeconds:
        return Time::RealNow();
    case Wait::Unit::Steps:
        return Time::Step();
    default:
        return Time::Frame();
    }
}

/// A routine of a frozen subtree waits.
bool IsFrozen(const Owner& owner)
{
    const Object* object = owner.Get();
    if (const auto* component = dynamic_cast<const Component*>(object))
        return component->node && Scene::Current().IsFrozen(*component->node);
    const auto* node = dynamic_cast<const Node*>(object);
    return node && Scene::Current().IsFrozen(*node);
}

} // namespace

Routine::~Routine()
{
    if (coroutine)
        coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller)
{
    // The whole chain shares one RunningRoutine, so a wait deep inside suspends all of it. The
    // caller is where final_suspend goes back to.
    coroutine.promise().running = caller.promise().running;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Routine::await_resume() const
{
    if (coroutine.promise().exception)
        std::rethrow_exception(coroutine.promise().exception);
}

Callback<> Routine::Park(Coroutine waiting)
{
    RunningRoutine* running = waiting.promise().running;
    running->Suspend(waiting, {Wait::Unit::Callback, 0});
    // Copies of the callback share isSpent. Without it a second call would resume the routine out
    // of some later wait.
    return {running, [running, isSpent = std::make_shared<bool>()] {
                if (!std::exchange(*isSpent, true))
                    running->Resume();
            }};
}

void RoutineHandle::Stop() const
{
    if (running)
        running->Stop();
}

void Wait::await_suspend(Routine::Coroutine waiting) const
{
    waiting.promise().running->Suspend(waiting, *this);
}

RunningRoutine::RunningRoutine(Owner owner, std::string name, Routine routine)
    : owner(owner), name(std::move(name)), root(std::move(routine)), innermost(root.coroutine)
{
    innermost.promise().running = this;
}

void RunningRoutine::Resume()
{
    if (HasEnded())
        return;
    // While the routine runs, this makes IsDue answer no.
    unit = Wait::Unit::Callback;
    Guarded(*owner, [this] {
        innermost.resume();
        if (root.coroutine.done()) {
            // Stop comes before await_resume, which rethrows what the routine threw. A finished
            // coroutine must not be resumed again.
            Stop();
            root.await_resume();
        }
    });
}

void RunningRoutine::Suspend(Routine::Coroutine waiting, Wait wait)
{
    innermost = waiting;
    unit = wait.unit;
    due = ClockOf(unit) + wait.amount;
    suspendedInFrame = Time::Frame();
}

bool RunningRoutine::IsDue(Phase phase) const
{
    switch (unit) {
    case Wait::Unit::Callback:
        return false;
    case Wait::Unit::EndOfFrame:
        return phase == Phase::EndOfFrame;
    case Wait::Unit::Steps:
        return phase == Phase::AfterStep && ClockOf(unit) >= due;
    default:
        // NextFrame in frame 10 is due at 11. The frame check makes even Seconds(0) wait for the
        // next frame.
        return phase == Phase::Routines && Time::Frame() > suspendedInFrame && ClockOf(unit) + slack >= due;
    }
}

RoutineHandle RoutineRunner::Start(Owner owner, std::string name, Routine routine)
{
    routines.push_back(std::make_unique<RunningRoutine>(owner, std::move(name), std::move(routine)));
    const Ref<RunningRoutine> running = routines.back().get();
    // Runs up to the first wait before Start returns, so a routine without waits has already ended
    // and its handle is empty.
    running->Resume();
    return RoutineHandle(running);
}

RoutineHandle RoutineRunner::StartDetached(Owner owner, Routine routine)
{
    return Start(owner, detachedName, std::move(routine));
}

void RoutineRunner::Stop(Owner owner, std::string_view name)
{
    for (const auto& routine : routines)
        if (routine->owner == owner && (name.empty() ? routine->name != detachedName : routine->name == name))
            routine->Stop();
}

int RoutineRunner::Count() const
{
    return std::ranges::count_if(routines, [](const auto& routine) { return !routine->HasEnded(); });
}

void RoutineRunner::Run(Phase phase)
{
    if (phase == Phase::Sweep) {
        // Their locals' destructors may start or stop routines, so the list is put in order first.
        std::vector<std::unique_ptr<RunningRoutine>> ended;
        for (auto& routine : routines)
            if (routine->HasEnded())
                ended.push_back(std::move(routine));
        std::erase(routines, nullptr);
    } else if (phase == Phase::AfterStep || phase == Phase::Routines || phase == Phase::EndOfFrame) {
        // A resumed routine may start others and so grow the list, hence the index. The new ones
        // have already run to their first wait and are left out until the next Run.
        for (std::size_t i = 0, count = routines.size(); i < count; ++i)
            if (routines[i]->IsDue(phase) && !IsFrozen(routines[i]->owner))
                routines[i]->Resume();
    }
}

} // namespace engine
