#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int columns = 7;
constexpr int boardRows = 6;
constexpr int openColumn = 3;

/// The block's cell as the board shows it: columns from 1 at the left, rows upwards from 1 at the board's foot.
struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

Cell Where()
{
    const Rect board = page["background"].Bounds();
    const Vec2 size = board.Size();
    const Vec2 centre = page["background/cell"].Bounds().Centre();
    const float width = size.x / columns, height = size.y / boardRows;
    return {static_cast<int>(std::floor((centre.x - board.min.x) / width)) + 1,
            static_cast<int>(std::floor((centre.y - board.min.y) / height)) + 1};
}

/// A place to swipe from, above the board and clear of the hint card's corner.
Vec2 SwipeFrom()
{
    const Rect board = page["background"].Bounds();
    return {board.Centre().x - board.Size().x * 0.2f, board.max.y + board.Size().y * 0.4f};
}

/// Waits until the block has moved, so that a swipe is judged on a fresh step, and says where it now is.
Routine NextStep(Cell& cell)
{
    const Cell before = Where();
    while (Where() == before && page["background/cell"].IsShown())
        co_await NextFrame();
    cell = Where();
}

/// Whether the block is blinking after a miss: a lost block is shown fading.
bool IsBlinking()
{
    return page["background/cell"].Tint().a < 0.99f;
}

} // namespace

PLAYTHROUGH(UITetrisPage)
{
    const Vec2 left(-160, 0), right(160, 0);
    // The mistake: a block left to fall outside the opening comes down on the pile, blinks, and starts again.
    while (true) {
        Cell cell;
        co_await NextStep(cell);
        // A block already sunk into the opening can no longer go wrong: it fills the board.
        if (cell.column == openColumn && cell.row < boardRows) {
            while (true)
                co_await NextFrame();
        }
        if (IsBlinking() || cell.row <= boardRows + 1)
            continue;
        if (cell.column == openColumn)
            co_await finger.Swipe(SwipeFrom(), right);
        break;
    }
    while (Where().row > boardRows)
        co_await NextFrame();
    co_await Seconds(0.3f);
    Expect(IsBlinking(), "the lost block to blink");
    // A lost block stays on the pile, however it is swiped meanwhile.
    const Cell lost = Where();
    co_await finger.Swipe(SwipeFrom(), lost.column > openColumn ? left : right, 0.1f);
    co_await Seconds(0.2f);
    Expect(Where() == lost, "the lost block to stay where it fell");
    co_await Seconds(0.8f);
    ExpectNotWon();

    // Then each fresh block is steered over the opening, one column a step, and let fall into it.
    while (page["background/cell"].IsShown()) {
        Cell cell;
        co_await NextStep(cell);
        if (!page["background/cell"].IsShown())
            break;
        if (IsBlinking() || cell.row <= boardRows || cell.column == openColumn)
            continue;
        co_await finger.Swipe(SwipeFrom(), cell.column > openColumn ? left : right, 0.1f);
    }
    co_await Seconds(0.5f);
}
