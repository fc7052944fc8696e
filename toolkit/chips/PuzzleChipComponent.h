#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "toolkit/chips/puzzlebase.h"

namespace game {

/// A chip that is dragged in reach and jumps into a slot as soon as its trigger touches one, in the middle of the drag.
/// It holds there until the pointer has moved `DragDistance` away from where it jumped. Its own slot is named after it
/// with "_" appended, where it counts as in place; a slot tagged `PuzzleChipTag` takes any chip without counting.
class PuzzleChipComponent : public Controller, public DragHandler, public ContactHandler2D {
public:
    /// The highest order given to a grabbed chip so far, by any chip of any level.
    static inline int maxOrder = 160;

    Ref<puzzlebase> page;
    Ref<UIDepth> uidepth;
    /// What the drag moves: the chip itself unless the template says otherwise.
    Ref<Node> target;
    /// The world range of the chip: x within [xOffset.x - 6.5, xOffset.y + 6.5], y within [yOffset.x - 13, yOffset.y +
    /// 13].
    Vec2 xOffset;
    Vec2 yOffset;
    bool dragEnable = true;
    bool isOk = false;
    int WinOrder = 140;
    std::string PuzzleChipTag = "puzzlechip";
    /// Its rotation relative to the slot once seated, in degrees.
    Vec3 WinEuler;
    /// Screen pixels from the seating point before a seated chip tears loose.
    float DragDistance = 200;
    std::string BeginDragSound;
    std::string EndDragSound;
    std::string OkDragSound;
    std::string TriggerSound;

    /// The grab offset in x and y; z is the one the dragged object keeps.
    Vec3 DragOffset;
    /// The slot that takes it when the drag ends.
    Ref<Node> parent;
    /// Where the mouse was when it seated itself.
    Vec2 TriggerPos;
    /// It has seated itself in this drag, which then moves it no more.
    bool IsTriggerEnter = false;
    /// It sits in a slot and has not been torn loose since. Kept apart from `TriggerPos`, which may well be (0, 0).
    bool isSeated = false;

    void Describe(Fields& fields) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    /// It has just seated itself in its own slot.
    virtual void OnDargTrue() {}
    void OnTriggerBegin(const Contact2D& other) override;

    /// Whether the chip may seat itself in the slot: the slot holds nothing, or only this chip.
    bool IsFreeFor(Ref<Node> slot) const;
    bool IsOwnSlot(Ref<Node> slot) const { return slot->name == node->name + "_"; }
    /// Jumps into the slot and makes it the one that takes the chip when the drag ends.
    void SeatIn(Ref<Node> slot);

private:
    void OnLateUpdate() override;
};

} // namespace game
