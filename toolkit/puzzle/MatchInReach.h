#pragma once

#include "framework/Framework.h"

namespace game {

/// Which of the colliders that a piece overlaps is its own place within reach. Only that collider's own contacts
/// change the answer: the distance to it, or the end of the contact. Whatever else the piece overlaps in the same step,
/// and in whatever order the contacts come, neither takes the place away nor gives one.
class MatchInReach {
public:
    /// For each collider that the piece overlaps, in each step. `matches`: it is a place of this piece.
    void See(const Ref<Node>& other, bool matches, bool inReach)
    {
        if (!matches)
            return;
        if (inReach)
            target = other;
        else if (target == other)
            target = {};
    }

    /// The end of an overlap.
    void Lose(const Ref<Node>& other)
    {
        if (target == other)
            target = {};
    }

    void Clear() { target = {}; }

    /// Empty while no place is in reach, and once that place is gone.
    Ref<Node> Target() const { return target; }
    explicit operator bool() const { return static_cast<bool>(target); }

private:
    Ref<Node> target;
};

} // namespace game
