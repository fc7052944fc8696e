#pragma once

#include "toolkit/drag/DragComponent.h"

namespace game {

class pokerController;

/// A fanned hand of numbered cards. A card dragged sideways moves through the hand a place for every tenth of the
/// screen that the finger travels; won when the numbers run one way from left to right.
class UIPokerPage : public UILevel {
public:
    /// The cards, in hand order from the left.
    Ref<Node> pokerNode;
    /// The lowest that a card's picture goes, in the world: no lower than it was dealt.
    float minY = -10;

    /// Moves a card from one place to another, and fits the cards between to their new places.
    void DragOtherPoker(Ref<pokerController> card, int current, int target);
    /// From the first drag on, each card shows only its picture.
    void EndDragOtherPoker();
    void CheckWin();

private:
    void OnCreate() override;
    void OnStart() override;
    std::vector<Ref<pokerController>> Cards() const;
};

/// One card: its picture follows the finger while it is dragged, and goes back onto the card when let go.
class pokerController : public DragComponent {
public:
    /// Its place in the hand.
    int pokerIndex = 0;
    bool isDrag = false;

    /// Turns it to its place in the fan.
    void Move();
    void SetOrder(int index);
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    friend class UIPokerPage;

    void OnCreate() override;
    void OnUpdate() override;

    Ref<UIPokerPage> page;
    Ref<UIDepth> uidepth;
    Ref<UIDepth> childUIDepth;
    /// Where the finger was, on the screen, when the card last stepped through the hand or was picked up.
    Vec2 lastAnchorPos;
    /// Where the finger is now, on the screen and in the world.
    Vec2 pointer;
    Vec2 worldPointer;
};

} // namespace game
