#pragma once

#include <map>

#include "engine/physics/OverlapPass.h"

namespace engine {

/// What the 2D and the 3D world share: the lists of their parts, and the way from a solved step to the handlers.
template <class Contact>
class PhysicsWorld : public SceneModule {
public:
    std::uint64_t NextSerial() { return ++lastSerial; }

    typename Contact::Vector gravity;
    Roster<typename Contact::Body> bodies;
    Roster<typename Contact::Collider> colliders;
    ContactTracker<Contact> tracker;

protected:
    void Report(Touches<Contact> solvedCollisions)
    {
        tracker.Report(overlaps.Run(colliders, std::move(solvedCollisions)));
    }

private:
    OverlapPass<Contact> overlaps;
    std::uint64_t lastSerial = 0;
};

/// A solver's counterpart of each body, and of each collider that has none.
template <class Solved>
class SolvedBodies {
public:
    /// After a change in the scene's structure. A new one is made from `context`, its node and its body.
    template <class Contact>
    void Regroup(const PhysicsWorld<Contact>& world, auto& context)
    {
        std::map<std::uint64_t, std::vector<typename Contact::Collider*>> groups;
        for (auto* body : world.bodies) {
            groups[body->Serial()];
            bySerial.try_emplace(body->Serial(), context, body->node, body);
        }
        for (auto* collider : world.colliders) {
            const auto body = collider->Body();
            groups[body ? body->Serial() : collider->Serial()].push_back(collider);
            if (!body)
                bySerial.try_emplace(collider->Serial(), context, collider->node, nullptr);
        }
        std::erase_if(bySerial, [&](const auto& entry) { return !groups.contains(entry.first); });

        parentsFirst.clear();
        for (auto& [serial, solved] : bySerial) {
            solved.SetColliders(groups[serial]);
            parentsFirst.push_back(&solved);
        }
        std::ranges::stable_sort(parentsFirst, {}, [](const Solved* solved) { return Depth(solved->GetNode()); });
    }

    const Solved& Of(const PhysicsPart& body) const { return bySerial.at(body.Serial()); }
    /// Parents come first.
    auto begin() const { return parentsFirst.begin(); }
    auto end() const { return parentsFirst.end(); }

private:
    static int Depth(const Node& node) { return node.Parent() ? Depth(*node.Parent()) + 1 : 0; }

    std::map<std::uint64_t, Solved> bySerial;
    std::vector<Solved*> parentsFirst;
};

} // namespace engine
