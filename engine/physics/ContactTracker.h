#pragma once

#include <algorithm>
#include <unordered_map>

#include "engine/physics/Contact.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The serial numbers of two colliders, the lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct PairKeyHash {
    std::size_t operator()(const PairKey& key) const noexcept
    {
        return std::hash<std::uint64_t>()(key.first * 0x9E3779B97F4A7C15u ^ key.second);
    }
};

/// Two colliders that touch in one step; `a` has the lower serial number. The vectors are as `a` is told them.
template <class Contact>
struct Touch {
    Ref<typename Contact::Collider> a;
    Ref<typename Contact::Collider> b;
    bool isTrigger = false;
    typename Contact::Vector point;
    typename Contact::Vector normal;
    typename Contact::Vector relativeVelocity;

    PairKey Key() const { return {a->Serial(), b->Serial()}; }
    Touch Swapped() const { return {b, a, isTrigger, point, -normal, -relativeVelocity}; }
    Touch Ordered() const { return a->Serial() < b->Serial() ? *this : Swapped(); }
};

/// A step's touches, looked up far more often than walked through.
template <class Contact>
using Touches = std::unordered_map<PairKey, Touch<Contact>, PairKeyHash>;

/// Turns each step's touches into begin, stay and end calls.
template <class Contact>
class ContactTracker {
public:
    using Collider = typename Contact::Collider;

    void Report(const Touches<Contact>& touches)
    {
        // A pair whose trigger flag flipped while the overlap lasts goes on as the other kind of contact.
        EndWhere([&](const PairKey& key, const Touch<Contact>&) { return !touches.contains(key); });
        // Handlers are told in the order of the pairs, whatever order the touches were found in.
        std::vector<const typename Touches<Contact>::value_type*> ordered;
        ordered.reserve(touches.size());
        for (const auto& entry : touches)
            ordered.push_back(&entry);
        std::ranges::sort(ordered, {}, [](const auto* entry) { return entry->first; });
        for (const auto* found : ordered) {
            const auto& [key, touch] = *found;
            // An earlier handler may have switched either off.
            if (!touch.a || !touch.b || !touch.a->IsLive() || !touch.b->IsLive() || touch.Key() != key)
                continue;
            std::shared_ptr<Pair>& entry = pairs[key];
            const bool isNew = !entry;
            if (isNew)
                entry = std::make_shared<Pair>();
            const std::shared_ptr<Pair> pair = entry;
            pair->touch = touch;
            Tell(*pair, isNew ? begin : stay);
        }
    }

    /// Cannot wait for the next step, since the other side must still be able to look at the collider's node.
    void EndContactsOf(const Collider& dying)
    {
        EndWhere([&](const PairKey&, const Touch<Contact>& touch) {
            return touch.a.Get() == &dying || touch.b.Get() == &dying;
        });
    }

    /// The colliders that it has begun and not yet ended a contact with.
    std::vector<Ref<Collider>> Touching(const Collider& collider) const
    {
        std::vector<std::pair<PairKey, Ref<Collider>>> found;
        for (const auto& [key, pair] : pairs)
            if (pair->touch.a.Get() == &collider || pair->touch.b.Get() == &collider)
                found.emplace_back(key, pair->touch.a.Get() == &collider ? pair->touch.b : pair->touch.a);
        std::ranges::sort(found, {}, &std::pair<PairKey, Ref<Collider>>::first);
        std::vector<Ref<Collider>> others;
        for (auto& [key, other] : found)
            others.push_back(std::move(other));
        return others;
    }

private:
    using Handler = ContactHandler<Contact>;

    struct Moment {
        void (Handler::*trigger)(const Contact&);
        void (Handler::*collision)(const Contact&);
    };
    static constexpr Moment begin{&Handler::OnTriggerBegin, &Handler::OnCollisionBegin};
    static constexpr Moment stay{&Handler::OnTriggerStay, &Handler::OnCollisionStay};
    static constexpr Moment end{&Handler::OnTriggerEnd, &Handler::OnCollisionEnd};

    struct Listener {
        Ref<Component> component;
        Handler* handler;
        bool isOnSideA;
    };

    /// Shared, since a handler may end the pair that it is being told about.
    struct Pair {
        Touch<Contact> touch;
        std::shared_ptr<const std::vector<Listener>> listeners;
        std::uint64_t structureVersion = 0;
    };

    void EndWhere(auto isOver)
    {
        std::vector<PairKey> over;
        for (const auto& [key, pair] : pairs)
            if (isOver(key, pair->touch))
                over.push_back(key);
        std::ranges::sort(over);
        for (const PairKey& key : over)
            if (const auto entry = pairs.extract(key))
                Tell(*entry.mapped(), end);
    }

    static std::vector<Listener> FindListeners(const Touch<Contact>& touch)
    {
        std::vector<Listener> listeners;
        const auto addFrom = [&](const Node& node, bool isOnSideA) {
            for (const auto& component : node.RawComponents())
                if (auto* handler = component->template As<Handler>())
                    listeners.push_back({component.get(), handler, isOnSideA});
        };
        for (const auto& collider : {touch.a, touch.b}) {
            addFrom(*collider->node, collider == touch.a);
            if (const auto body = collider->Body(); body && body->node != collider->node)
                addFrom(*body->node, collider == touch.a);
        }
        return listeners;
    }

    static void Tell(Pair& pair, Moment moment)
    {
        if (!pair.touch.a || !pair.touch.b)
            return;
        const std::uint64_t version = Scene::Current().StructureVersion();
        if (std::exchange(pair.structureVersion, version) != version)
            pair.listeners = std::make_shared<const std::vector<Listener>>(FindListeners(pair.touch));

        const auto listeners = pair.listeners;
        for (const Listener& listener : *listeners) {
            const Touch<Contact> seen = listener.isOnSideA ? pair.touch : pair.touch.Swapped();
            if (!listener.component || !listener.component->IsLive() || !seen.a || !seen.b)
                continue;
            const Contact contact{seen.b->node, seen.b,      seen.b->Body(),       seen.a,
                                  seen.point,   seen.normal, seen.relativeVelocity};
            Guarded(*listener.component,
                    [&] { (listener.handler->*(seen.isTrigger ? moment.trigger : moment.collision))(contact); });
        }
    }

    /// Told in the order of their keys.
    std::unordered_map<PairKey, std::shared_ptr<Pair>, PairKeyHash> pairs;
};

} // namespace engine
