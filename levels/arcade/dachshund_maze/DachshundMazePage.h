#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class DachshundMazeHeadController;

/// A long dog in a hedge maze of thirteen rows by seven columns: its head is dragged cell by cell towards the bone,
/// its body growing behind it, and pulls back to the entrance when let go.
class DachshundMazePage : public UILevel {
public:
    static constexpr int rows = 13;
    static constexpr int columns = 7;
    enum Way { Up, Down, Left, Right };
    /// A cell as row and column.
    using Cell = std::array<int, 2>;

    /// Whether the passage from each cell in each way is open.
    std::array<std::array<std::array<bool, 4>, columns>, rows> mazeMap{};
    std::vector<Ref<Node>> segObjs;

    DachshundMazePage();
    void RefreshLimit(DachshundMazeHeadController& head);
    static Vec2 GetCellPosition(int row, int column);
    static Vec2 GetCellPosition(Cell cell) { return GetCellPosition(cell[0], cell[1]); }
    Ref<Node> CreateSeg(int row, int column);
    bool IsOpen(Cell cell, Way way) const { return mazeMap[cell[0]][cell[1]][way]; }

private:
    void OnCreate() override;
};

/// The dog's head: it follows a held finger along open passages and never into its own body.
class DachshundMazeHeadController : public Controller, public PressHandler, public DragHandler {
public:
    using Cell = DachshundMazePage::Cell;

    Ref<DachshundMazePage> page;
    float speed = 800;
    std::vector<Cell> segIndexes;
    std::vector<Ref<Node>> segs;
    Cell latestIndex{2, 1};
    int indexRow = 2;
    int indexCol = 1;
    Ref<Node> rt, latestSegRt, subSegRt;
    bool isDown = false;
    Vec2 targetAnchorPos;
    Vec2 eventDataPos;
    bool isPlayedSFX = false;
    bool isMoved = false;
    Vec2 lastPos;
    float maxX = 0, minX = 0, maxY = 0, minY = 0;

    Cell Index() const { return {indexRow, indexCol}; }
    void CheckSeg(Cell lastIndex, Cell currentIndex);
    Vec2 TargetPositionCheck(Vec2 anchorPos);
    float GetNearestDistance(Vec2 anchorPos, int x, int y) const;
    bool ContainsButNotLast(Cell index) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void DrawNeck();
    void MoveStep();
    Routine MoveRoutine();
    Routine ReturnRoutine();
    Routine PantRoutine();
};

} // namespace game
