#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// Cards are slid one at a time into the slot of a card box. A card brought over the slot's mouth is caught, moves
/// only up and down, and pushed in far enough it snaps home under a burst of stars. Nine cards win.
class CollectCardPage : public UILevel {
public:
    /// The card in the slot's mouth, at most one.
    Ref<Node> enterObj;
    /// The sorting order of the next free card picked up.
    int sortNum = 31;
    /// The sorting order of a card in the slot; each card placed draws above those before it.
    int enterSortNum = 1;
    /// Collected cards plus one.
    int count = 1;

    void ShowStarVFX();
    void CheckWin();

private:
    void OnCreate() override;
    Routine StarVFXCoroutine();

    /// Templates of the stars of a burst.
    std::vector<Ref<Node>> stars;
};

/// One card. Free, it follows the finger; in the slot, it moves only along the slot's middle; placed, it rests.
class CollectCardController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Catches the card in the slot's mouth, lets it out again, or places it.
    void CheckPos();

private:
    void OnCreate() override;
    bool IsBlocked() const;

    Ref<CollectCardPage> page;
    Ref<UIDepth> uIDepth;
    Vec2 posDelta;
    bool isEnter = false;
    bool isOK = false;
};

} // namespace game
