#pragma once

#include "framework/Framework.h"

namespace game {

/// The slot that a carried piece would drop into, among all the colliders that it overlaps in a step.
/// A slot that takes the piece and is in reach holds on until it is out of reach, stops taking the piece, or the
/// contact ends; other overlaps, handled before or after it, change nothing. A slot that is destroyed is gone too.
class SlotInReach {
public:
    /// Each overlap of a step. `takes` says whether this collider would take the piece here and now.
    void Touch(const Ref<Node>& other, bool takes)
    {
        if (takes && !slot)
            slot = other;
        else if (!takes && other == slot)
            slot = nullptr;
    }
    void Leave(const Ref<Node>& other)
    {
        if (other == slot)
            slot = nullptr;
    }
    void Clear() { slot = nullptr; }

    /// Empty when there is none.
    Ref<Node> Get() const { return slot; }

private:
    Ref<Node> slot;
};

} // namespace game
