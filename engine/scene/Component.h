#pragma once

#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace engine {

class Fields;
class Node;

namespace detail {
/// A bit of its own for each type that components are cast to, while bits last; 0 after that.
std::uint64_t NextCastBit();
template <class T>
std::uint64_t CastBit()
{
    static const std::uint64_t bit = NextCastBit();
    return bit;
}
} // namespace detail

/// One ability of a node. Game behaviours derive from it and override the moments they care about.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// The node that it sits on.
    Ref<Node> node;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node: between OnEnable and OnDisable.
    bool IsLive() const { return isLive; }

    /// Removes it from its node at the end of the frame, or of the one that is `delay` seconds on.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// Runs a routine up to its first wait. It ends with this component, or when the node becomes inactive.
    RoutineHandle Start(Routine routine) { return Start("", std::move(routine)); }
    RoutineHandle Start(std::string name, Routine routine);
    /// Stops every routine that was started under this name.
    void Stop(std::string_view name);
    void StopRoutines() { Stop(""); }
    /// Routines that call a function once, or again and again, on scaled time.
    RoutineHandle After(float seconds, std::function<void()> function);
    RoutineHandle Every(float first, float interval, std::function<void()> function);

    /// Names the fields that templates can set and that copies take over; everything else starts afresh.
    virtual void Describe(Fields&) {}

    /// `dynamic_cast<T*>(this)`, which remembers a failure: walking a scene asks every component the same questions
    /// each frame, and most answers are no.
    template <class T>
    T* As()
    {
        const std::uint64_t bit = detail::CastBit<T>();
        if (failedCasts & bit)
            return nullptr;
        T* match = dynamic_cast<T*>(this);
        if (!match)
            failedCasts |= bit;
        return match;
    }

protected:
    /// For what others expect to be ready in their OnCreate, such as a layout. Children come first.
    virtual void OnAssemble() {}
    /// Once, when the node is first active: its whole template exists, and parents come first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Handles to the dying nodes still work.
    virtual void OnDestroy() {}
    /// On a copy, before OnCreate, for state that is no field. `original` is of the same class.
    virtual void OnCopy(const Component& /*original*/) {}

private:
    friend class Node;
    friend class Scene;
    friend class TreeCopier;

    void Call(void (Component::*moment)());
    /// Makes the calls that are owed after a change of its own or its node's state.
    void CatchUp();
    void NotifyDestroy();

    Factory factory = nullptr;
    /// The cast bits of types that it is not.
    std::uint64_t failedCasts = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isLive = false;
    bool isListed = false;
    bool isDying = false;
    bool hasRoutines = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent()
{
    return std::make_unique<T>();
}

} // namespace engine
