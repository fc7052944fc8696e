#pragma once

#include "engine/physics/BodyType.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsPart.h"

namespace engine {

/// Adds to a solver's collisions what it cannot see: trigger overlaps of any two bodies, and collisions that last while
/// neither side is being solved. Colliders that have not changed cost no geometry.
template <class Contact>
class OverlapPass {
public:
    using Collider = typename Contact::Collider;
    using Vector = typename Contact::Vector;

    const Touches<Contact>& Run(const Roster<Collider>& colliders, Touches<Contact> collisions)
    {
        if (!Refresh(colliders) && collisions.empty())
            return touches;

        std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.min.x; });
        for (auto left = entries.begin(); left != entries.end(); ++left) {
            for (auto right = left + 1; right != entries.end() && right->min.x <= left->max.x; ++right) {
                if (glm::any(glm::lessThan(left->max, right->min)) || glm::any(glm::lessThan(right->max, left->min)))
                    continue;
                const bool isOrdered = left->collider->Serial() < right->collider->Serial();
                const Entry& a = isOrdered ? *left : *right;
                const Entry& b = isOrdered ? *right : *left;
                const PairKey key{a.collider->Serial(), b.collider->Serial()};
                if (!collisions.contains(key))
                    if (const auto touch = Judge(a, b, key))
                        collisions.emplace(key, *touch);
            }
        }
        return touches = std::move(collisions);
    }

private:
    /// A solver rests solids a little apart; within this gap they still touch.
    static constexpr float restingGap = 0.03f;
    /// From this travel in one step on, a trigger could be jumped over.
    static constexpr float sweptTravel = 0.1f;

    /// All that decides what a collider touches, apart from the scene's structure.
    struct State {
        std::uint32_t shapeVersion = 0;
        std::uint32_t poseVersion = 0;
        bool isTrigger = false;
        bool isDynamic = false;
        bool isFree = false;
        Vector travel;

        bool operator==(const State&) const = default;
    };

    struct Entry {
        Collider* collider;
        typename Contact::Body* body;
        State state;
        /// The box around all that it may have touched in this step.
        Vector min;
        Vector max;
        bool hasChanged = true;
    };

    /// Whether anything has changed.
    bool Refresh(const Roster<Collider>& colliders)
    {
        const std::uint64_t version = Scene::Current().StructureVersion();
        bool hasChanged = std::exchange(structureVersion, version) != version;
        if (hasChanged) {
            entries.clear();
            for (Collider* collider : colliders)
                entries.push_back({collider, collider->Body().Get()});
        }
        for (Entry& entry : entries) {
            const Collider& collider = *entry.collider;
            State state{collider.ShapeVersion(), collider.node->PoseVersion(), collider.isTrigger};
            if (entry.body) {
                state.isDynamic = entry.body->type == BodyType::Dynamic;
                state.isFree = entry.body->IsFree();
                state.travel = entry.body->LastTravel();
            }
            entry.hasChanged = std::exchange(entry.state, state) != state;
            if (entry.hasChanged) {
                const auto bounds = collider.Bounds();
                entry.min = bounds.min - glm::max(state.travel, 0.f) - restingGap;
                entry.max = bounds.max - glm::min(state.travel, 0.f) + restingGap;
            }
            hasChanged |= entry.hasChanged;
        }
        return hasChanged;
    }

    std::optional<Touch<Contact>> Judge(const Entry& a, const Entry& b, const PairKey& key) const
    {
        const auto before = touches.find(key);
        const bool wasTouching = before != touches.end();
        if (!a.hasChanged && !b.hasChanged)
            return wasTouching ? std::optional(before->second) : std::nullopt;

        const bool isTrigger = a.state.isTrigger || b.state.isTrigger;
        // A pair that touched lasts whatever its trigger flag, until the shapes part.
        const bool lasts = wasTouching;
        // To a solver a fully frozen body is kinematic, and meets only free ones.
        const bool isUnsolved = (a.state.isDynamic || b.state.isDynamic) && !a.state.isFree && !b.state.isFree;
        if (!isTrigger && !lasts && !isUnsolved)
            return std::nullopt;
        const Node& nodeOfA = *a.collider->node;
        const Node& nodeOfB = *b.collider->node;
        if (&nodeOfA == &nodeOfB || (a.body && a.body == b.body) ||
            !LayerMatrix::Current().Meet(nodeOfA.Layer(), nodeOfB.Layer()))
            return std::nullopt;

        const Vector travel = a.state.travel - b.state.travel;
        const bool isSwept = isTrigger && !wasTouching && Length(travel) > sweptTravel;
        const auto approach =
            a.collider->ComesWithin(isTrigger ? 0 : restingGap, *b.collider, isSwept ? travel : Vector());
        if (!approach)
            return std::nullopt;
        return Touch<Contact>{a.collider, b.collider, isTrigger, approach->point, approach->normal};
    }

    /// Sorted from left to right.
    std::vector<Entry> entries;
    Touches<Contact> touches;
    std::uint64_t structureVersion = 0;
};

} // namespace engine
