#pragma once

#include "toolkit/rows/RowItem.h"

namespace game {

class BeadingController;

/// Three strings of the same beads; the beads slide up and down their own strings until all three read alike.
class BeadingPage : public UILevel {
public:
    /// The bead that is held; one on the whole page.
    Ref<BeadingController> CurrentPickUpObj;
    /// Each string from the top down.
    Row<BeadingController> line01, line02, line03;
    /// The beads of the first string one above the other; every string hangs from half of it.
    float allHeight = 0;

    /// The beads of every string take the slots of their ranks.
    void SortPosition();
    void CheckWin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { SortPosition(); }

    std::array<Row<BeadingController>*, 3> Lines() { return {&line01, &line02, &line03}; }
    Vec2 SlotOf(const Row<BeadingController>& line, int index) const;
};

/// One bead, slid along its string.
class BeadingController : public RowItem, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<BeadingPage> page;
};

} // namespace game
