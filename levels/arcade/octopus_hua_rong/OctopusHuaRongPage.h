#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class OctopusHuaRongPage;

/// One of the eight numbered tiles: a press slides it into the hole when it stands beside it.
class OctopusHuaRongPieceController : public Controller, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<OctopusHuaRongPage> page;
};

/// The ninth tile, once the hand has brought it: dragged into the hole, it completes the picture.
class LastPieceMono : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<OctopusHuaRongPage> page;
    Vec2 grabOffset;
    bool isHeld = false;
};

/// A picture of an octopus cut into a three by three sliding puzzle, shuffled; in order, the ninth tile is brought
/// in by hand and dragged into the hole.
class OctopusHuaRongPage : public UILevel {
public:
    static constexpr int side = 3;
    static constexpr int tileCount = side * side - 1;
    static constexpr int hole = -1;
    static constexpr float cellSize = 433;
    /// Where the hole is once the puzzle is solved, and the ninth tile goes.
    static constexpr Vec2 holeHome{cellSize, -cellSize};

    bool IsOk = false;
    bool willWin = false;

    void MovePiece(Ref<Node> tile);
    /// Fades the numbers and wins.
    void ReadyWin();
    Ref<Node> LastPiece() const { return lastPieceRt; }

    static Vec2 CellCentre(int row, int column)
    {
        return {cellSize * static_cast<float>(column - 1), cellSize * static_cast<float>(1 - row)};
    }

private:
    void OnCreate() override;
    void RandomThePuzzle();
    void CheckOk();

    std::array<std::array<int, side>, side> matrix{};
    std::array<Ref<Node>, tileCount> octopusRts;
    Ref<Node> fingerRt, lastPieceRt;
};

} // namespace game
