#pragma once

#include "toolkit/rows/RowItem.h"

namespace game {

class ShipBookController;

/// Six books lie side by side, and their spines together make a picture of a ship; in the right order it reads
/// from left to right.
class ShipBookPage : public UILevel {
public:
    /// The book that is held; one at a time.
    Ref<ShipBookController> currentPickObj;
    Row<ShipBookController> bookControllers;
    /// All the books side by side.
    float booksWidth = 0;

    Vec2 SlotOf(int index, ShipBookController& book) const;
    void ChekcWin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

/// One book, with its shadow in tow.
class ShipBookController : public RowItem, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Node> shadowRt;
    Ref<ShipBookPage> page;
};

} // namespace game
