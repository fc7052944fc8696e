#pragma once

#include "engine/physics2d/Collider2D.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// The plywood pieces of a butterfly have dropped to the floor, and go back up onto its board.
class ButterflyPuzzlePage : public UILevel {
public:
    void CheckWin();
};

/// One piece. Let go anywhere but over its own place, it drops again.
class ButterflyPuzzlePieceController : public DragComponent {
public:
    bool IsOk = false;
    /// The sorting order that this piece takes at its next grab.
    int DragOrder = 170;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void Settle(Ref<Node> place);

    Ref<ButterflyPuzzlePage> page;
    Ref<Node> walls;
    Ref<Body2D> rig2D;
    Ref<Collider2D> boxCollider2D;
    Ref<UIDepth> uIDepth;
    /// It is on its way into its place, and no longer the player's.
    bool isSettling = false;
};

} // namespace game
