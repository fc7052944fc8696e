/*
 * Drives a component's lifecycle calls and its routines. Changes of state meet in CatchUp, which
 * compares the flags with the calls already made and makes those still owed. Each goes through
 * Call, which reports an exception instead of passing it on.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

Routine CallAfter(float seconds, std::function<void()> function)
{
    co_await Seconds(seconds);
    function();
}

Routine CallEvery(float first, float interval, std::function<void()> function)
{
    // Each due time follows from the last due time, not from the actual waking, so delays do not
    // add up: with an interval of 0.5, a call due at 11 but made at 11.1 is followed by a wait of
    // 0.4.
    for (double due = Time::Now() + first;; due += interval) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        function();
    }
}

} // namespace

std::uint64_t detail::NextCastBit()
{
    static int next = 0;
    constexpr int bits = 64;
    // The 65th type and later ones get 0, so their failed casts are not remembered and are tried
    // again each time.
    return next < bits ? std::uint64_t(1) << next++ : 0;
}

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(isEnabled, enabled) != enabled && isCreated)
        CatchUp();
}

void Component::Destroy(float delay)
{
    Scene::Current().Doom(delay, {this, [this] { DestroyNow(); }});
}

void Component::DestroyNow()
{
    NotifyDestroy();
    if (node && Id().IsAlive())
        node->Remove(*this);
}

RoutineHandle Component::Start(std::string name, Routine routine)
{
    if (isDying || !node->IsActiveInTree())
        return {};
    hasRoutines = true;
    return RoutineRunner::Current().Start(this, std::move(name), std::move(routine));
}

void Component::Stop(std::string_view name)
{
    if (hasRoutines)
        RoutineRunner::Current().Stop(this, name);
}

RoutineHandle Component::After(float seconds, std::function<void()> function)
{
    return Start(CallAfter(seconds, std::move(function)));
}

RoutineHandle Component::Every(float first, float interval, std::function<void()> function)
{
    return Start(CallEvery(first, interval, std::move(function)));
}

void Component::Call(void (Component::*moment)())
{
    Guarded(*this, [&] { (this->*moment)(); });
}

void Component::CatchUp()
{
    // Asked anew after OnCreate, which may itself switch the node off or destroy the component.
    const auto isOnActiveNode = [this] { return !isDying && node->IsActiveInTree(); };
    if (isOnActiveNode() && !std::exchange(isCreated, true))
        Call(&Component::OnCreate);
    if (!isOnActiveNode())
        StopRoutines();

    const bool shouldLive = isEnabled && isOnActiveNode();
    // The flag changes before the call, so a nested CatchUp does not repeat it.
    if (std::exchange(isLive, shouldLive) == shouldLive)
        return;
    Scene::Current().NoteStructureChange();
    if (isLive)
        Scene::Current().List(*this);
    Call(isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::NotifyDestroy()
{
    if (std::exchange(isDying, true))
        return;
    // With isDying set this can only wind down: it stops the routines and calls OnDisable if the
    // component was live, ahead of OnDestroy.
    CatchUp();
    if (isCreated)
        Call(&Component::OnDestroy);
}

} // namespace engine
