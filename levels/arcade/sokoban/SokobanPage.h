#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A box-pushing puzzle on a garden of eleven rows and six columns: swipes walk the gardener a cell at a time, and
/// nine picture crates must each be pushed onto the marker of the same picture.
class SokobanPage : public UILevel, public PressHandler {
public:
    static constexpr int rows = 11;
    static constexpr int columns = 6;
    static constexpr float cellWidth = 208;
    static constexpr float cellHeight = 205;
    static constexpr float widthOffset = 105;
    static constexpr float heightOffset = 0;

    struct Index {
        int row = -1, column = -1;
        bool operator==(const Index&) const = default;
    };

    static Vec2 IndexToAnchorPos(Index index)
    {
        return {widthOffset + cellWidth * static_cast<float>(index.column - columns / 2),
                heightOffset + cellHeight * static_cast<float>(rows / 2 - index.row)};
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void GenerateMap();
    void MoveCheck(Index step);
    void Bump(Index step);
    void Walk(Index forward);
    void Push(Index forward, Index target);
    void CheckWin();
    /// Whether some crate can never reach its own marker any more: stuck where no push leads home, or frozen
    /// against tufts, edges and other frozen crates off its marker.
    bool IsDeadlocked();
    bool IsFrozen(Index index, std::vector<Index>& treatedAsWall);
    bool IsHome(Index index);
    bool IsWall(Index index, const std::vector<Index>& treatedAsWall);
    /// With no undo, a board that can no longer be won is set out again as it began.
    Routine SetOutAgain();
    void FindDeadCells();

    static bool IsInside(Index index)
    {
        return index.row >= 0 && index.row < rows && index.column >= 0 && index.column < columns;
    }
    Ref<Node>& Entity(Index index) { return entityObjData[index.row][index.column]; }

    using Cells = std::array<std::array<bool, columns>, rows>;

    std::array<std::array<Ref<Node>, columns>, rows> entityObjData;
    /// The crates and the gardener, each with the cell where it began.
    std::vector<std::pair<Ref<Node>, Index>> startCells;
    /// For each crate, by name, the cells from which a lone crate can still be pushed onto its marker.
    std::vector<std::pair<std::string, Cells>> homeward;
    std::array<std::array<std::vector<Ref<Node>>, columns>, rows> virtualObjData;
    Index playerIndex;
    Ref<Node> player;
    bool isAnim = false;
    bool isDown = false;
    float timer = 0;
    Vec2 startPoint;
    float moveDuration = 0.12f;
};

} // namespace game
