#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/Callback.h"

namespace engine {

class RunningRoutine;

/// A function that can wait. It does nothing until a component starts it or another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

    /// For awaitables: leaves the routine waiting until the returned callback is called.
    static Callback<> Park(Coroutine waiting);

private:
    friend class RunningRoutine;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Stops or watches a routine that was started. Harmless once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : running(running) {}

    bool IsRunning() const { return static_cast<bool>(running); }
    void Stop() const;

private:
    Ref<RunningRoutine> running;
};

/// Something to `co_await`; see the functions below.
struct [[nodiscard]] Wait {
    enum class Unit { Seconds, RealSeconds, Frames, Steps, EndOfFrame, Callback };
    Unit unit;
    double amount;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}
};

inline Wait Seconds(float seconds)
{
    return {Wait::Unit::Seconds, seconds};
}
inline Wait RealSeconds(float seconds)
{
    return {Wait::Unit::RealSeconds, seconds};
}
inline Wait Frames(int count)
{
    return {Wait::Unit::Frames, static_cast<double>(count)};
}
inline Wait NextFrame()
{
    return Frames(1);
}
inline Wait NextStep()
{
    return {Wait::Unit::Steps, 1};
}
inline Wait EndOfFrame()
{
    return {Wait::Unit::EndOfFrame, 0};
}

/// Asks at once, then every frame.
template <class Condition>
Routine Until(Condition isMet)
{
    while (!isMet())
        co_await NextFrame();
}

} // namespace engine
