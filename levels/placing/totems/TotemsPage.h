#pragma once

#include "toolkit/rows/RowItem.h"

namespace game {

class TotemsBlockController;

/// Six carved blocks make one totem pole; restacked as the sign shows, bear at the foot and eagle on top, it is done.
class TotemsPage : public UILevel {
public:
    /// The column from the foot up, but for the held block.
    Row<TotemsBlockController> totems;
    /// Where the middle of the foot block stands.
    float startPos = -930;
    /// The name of the held block; empty when none is.
    std::string currentDrag;

    /// The block at that place leaves the column, and the rest close up.
    void StartMoveBlock(int index);
    /// The block goes back into the column at the height where it is.
    void StopMoveBlock(const Ref<TotemsBlockController>& block);
    /// Each block goes to its place in the column; with `needJump` those that must rise to make room hop up.
    void SortTotems(bool needJump);
    void CheckWin();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// One carved block, lifted up or down the column.
class TotemsBlockController : public RowItem, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// To its place in the column, sliding, or hopping when it rises behind another that makes room.
    void MoveTo(float y, bool hops);

private:
    void OnCreate() override;
    /// Whether this block may answer now: the level goes on, and no other block is held.
    bool IsFree() const;

    Ref<TotemsPage> page;
};

} // namespace game
