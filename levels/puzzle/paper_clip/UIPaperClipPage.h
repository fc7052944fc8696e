#pragma once

#include "toolkit/chips/PuzzleChipComponent.h"

namespace game {

/// Numbered clips go along the top edge of a drawing, in order one way or the other.
class UIPaperClipPage : public puzzlebase {
public:
    void CheckWin() override;
};

/// A clip that slides along the paper's edge, and clips itself to a slot that it rests against for a moment.
class Paper_ClipController : public PuzzleChipComponent {
public:
    /// The first slot; no clip goes lower than it.
    Ref<Node> clip1_;
    /// How long it has touched something since it last tried to clip itself on.
    float time = 0;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// A finger drags it, and will settle it in a slot when it lets go.
    bool isHeld = false;

    void OnStart() override;
    void OnTriggerStay(const Contact2D& other) override;
};

} // namespace game
