#pragma once

#include "engine/physics/ContactTracker.h"
#include "engine/physics2d/Contact2D.h"

namespace engine {

/// Adds to the solver's collisions what it cannot see: trigger overlaps of any two bodies, and collisions that last
/// while neither side is being solved. Colliders that have not changed cost no geometry.
class OverlapPass2D {
public:
    const Touches<Contact2D>& Run(const Roster<Collider2D>& colliders, Touches<Contact2D> collisions);

private:
    /// All that decides what a collider touches, apart from the scene's structure.
    struct State {
        std::uint32_t shapeVersion = 0;
        std::uint32_t poseVersion = 0;
        bool isTrigger = false;
        bool isDynamic = false;
        bool isFree = false;
        Vec2 travel;

        bool operator==(const State&) const = default;
    };

    struct Entry {
        Collider2D* collider;
        Body2D* body;
        State state;
        Rect reach;
        bool hasChanged = true;
    };

    /// Whether anything has changed.
    bool Refresh(const Roster<Collider2D>& colliders);
    std::optional<Touch<Contact2D>> Judge(const Entry& a, const Entry& b, const PairKey& key) const;

    /// Sorted from left to right.
    std::vector<Entry> entries;
    Touches<Contact2D> touches;
    std::uint64_t structureVersion = 0;
};

} // namespace engine
