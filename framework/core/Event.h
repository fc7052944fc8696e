/*
 * Routes typed events to their listeners: EventSystem keeps event objects by type, creates one at
 * the first registration, and passes a trigger's arguments on to that object's signal. Listeners
 * are filed under an Owner, which is also how they are removed. Triggering or unregistering a type
 * that nobody has registered for does nothing.
 */
#pragma once

#include "engine/scene/Callback.h"

#include <map>
#include <memory>
#include <typeindex>

namespace VaskFramework {

using namespace engine;

/// The base of event types.
struct IEvent {
    // The container holds events as unique_ptr<IEvent>, so they are destroyed through this base.
    virtual ~IEvent() = default;
};

/// An event with its listeners: `Event<>` without an argument, `Event<T>` with one.
template <class... Args>
class Event : public IEvent {
public:
    using Listener = typename Callback<Args...>::Function;

    void AddListener(Owner owner, Listener listener) { mAction.Add(owner, std::move(listener)); }
    void RemoveListener(Owner owner) { mAction.Remove(owner); }
    void Trigger(Args... args) const { mAction(args...); }

private:
    Signal<Args...> mAction;
};

/// One event object for each event type that somebody has registered for.
class EventSystem {
public:
    template <class TEvent>
    void RegisterEvent(Owner owner, typename TEvent::Listener listener)
    {
        if (!Find<TEvent>())
            mEventContainer[typeid(TEvent)] = std::make_unique<TEvent>();
        Find<TEvent>()->AddListener(owner, std::move(listener));
    }

    template <class TEvent>
    void UnRegisterEvent(Owner owner)
    {
        if (TEvent* event = Find<TEvent>())
            event->RemoveListener(owner);
    }

    template <class TEvent, class... Args>
    void Trigger(Args... args)
    {
        if (TEvent* event = Find<TEvent>())
            event->Trigger(args...);
    }

private:
    template <class TEvent>
    TEvent* Find()
    {
        const auto found = mEventContainer.find(typeid(TEvent));
        // The cast relies on the key: RegisterEvent files under typeid(TEvent) an object of
        // exactly that type.
        return found == mEventContainer.end() ? nullptr : static_cast<TEvent*>(found->second.get());
    }

    std::map<std::type_index, std::unique_ptr<IEvent>> mEventContainer;
};

} // namespace VaskFramework
