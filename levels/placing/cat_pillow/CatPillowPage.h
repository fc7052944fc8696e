#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class CatPillowController;

/// Eight sleeping cats, each lying on a cushion of a few cells, are packed onto a mattress of 5 × 5 cells. A cat
/// dropped over a cell enters with the top-left cell of its shape there, if every cell that it needs is free.
class CatPillowPage : public UILevel {
public:
    using Board = std::array<std::array<int, 5>, 5>;
    using Shape = std::vector<std::vector<int>>;

    /// Which cat covers each cell, by number; 0 where none does.
    Board gameMatrix{};
    int unitWidth = 246;
    /// The sorting order and the depth of the next cat picked up, so that it lies in front.
    int sortNum = 11;
    int zDepth = -11;
    /// The cat being held; only one at a time.
    Ref<CatPillowController> currentObj;

    /// The cells of the cat called so, rows from the top; empty for any other name.
    static Shape ShapeOf(const std::string& name);
    /// A board row and column as a cell's offset from the middle, in cells, y up.
    static Vec2 MatrixToDefine(int i, int j) { return {j - 2.f, 2.f - i}; }

    /// Lifts the cat of this number off the board.
    void OutOfPuzzle(int puzzleNum);
    /// Enters the shape with its top-left cell on the cell under `anchorPos`; gives the position to snap to.
    std::optional<Vec2> TryGetEnterAnchorPos(Vec2 anchorPos, const Shape& beingMatrix);
    void CheckWin();
};

/// One cat on its cushion. Its pivot is the middle of the top-left cell of its shape, even where that is empty.
class CatPillowController : public Controller, public ColliderPointerHandler {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    /// Turns the cat a little, as it lies loose.
    void Tilt(float seconds);
    bool IsTin() const { return node->name == "Cat04"; }

    Ref<CatPillowPage> page;
    Ref<UIDepth> uIDepth;
    Ref<Node> catRt;
    CatPillowPage::Shape beingMatrix;
    float basicRotate = 0;
    Vec2 posDelta;
};

} // namespace game
