#pragma once

#include "toolkit/rows/RowItem.h"

namespace game {

class CrayonController;

/// Six crayons are lifted into their box and stand there in the order of the rainbow, red on the left.
class UICrayonPage : public UILevel {
public:
    /// The crayons in the box, from left to right after each sort.
    Row<CrayonController> crayons;
    /// Where every crayon in the box stands.
    float yPos = 0;

    void AddToList(const Ref<CrayonController>& crayon);
    /// Every crayon in the box slides to the place of its rank.
    void SortAllCrayon();
    void CheckWin();

private:
    void OnCreate() override;
};

/// One crayon, loose on the table or in the box, which it never leaves once in.
class CrayonController : public RowItem, public PressHandler, public DragHandler {
public:
    bool isIn = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnSlotTaken() override;
    void OnSlid() override;

    Ref<UICrayonPage> page;
    /// How far it may go from the middle of the box, and how low and high it stands there.
    float xLimit = 0;
    float minY = 0;
    float maxY = 0;
    /// The order it is drawn with on the table.
    int looseOrder = 0;
    /// The first drag step after a press is heard.
    bool canSFX = false;
};

} // namespace game
