/*
 * Plays the sliding puzzle through to the win. It reads the board from where the tiles stand on
 * the screen, checks that a tile away from the hole stays put, then taps out a solution found by
 * search and carries the ninth tile home. The pauses between taps outlast the slides, as each
 * reading and tap relies on tiles at rest.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <queue>
#include <string>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int side = 3;
constexpr float cell = 433;
const Vec2 middle{720, 1560};
/// The tile in each cell, in reading order, 0 for the hole.
using Board = std::array<int, side * side>;

// Index 5 is row 1, column 2, which gives `middle` plus (433, 0). Rows go down while y goes up,
// hence the flipped sign.
Vec2 CellCentre(int index)
{
    return middle + Vec2((index % side - 1) * cell, (1 - index / side) * cell);
}

// Inverts `CellCentre`, rounding each tile to its nearest cell. The cell that no tile claims keeps
// its initial 0 and so stands for the hole.
Board Look()
{
    Board board{};
    for (int tile = 1; tile <= side * side - 1; ++tile) {
        const Vec2 at = page["Piece0" + std::to_string(tile)].Position() - middle;
        const int column = static_cast<int>(std::round(at.x / cell)) + 1;
        const int row = 1 - static_cast<int>(std::round(at.y / cell));
        board[row * side + column] = tile;
    }
    return board;
}

// The column tests stop a step from wrapping between rows: 2 is not a neighbour of 3, though the
// indices are adjacent.
std::vector<int> Neighbours(int index)
{
    std::vector<int> next;
    if (index % side > 0)
        next.push_back(index - 1);
    if (index % side < side - 1)
        next.push_back(index + 1);
    if (index >= side)
        next.push_back(index - side);
    if (index < side * (side - 1))
        next.push_back(index + side);
    return next;
}

/// The tiles to tap, in turn, to put the board in order, by a search over every arrangement.
std::vector<int> Solve(const Board& start)
{
    const Board goal{1, 2, 3, 4, 5, 6, 7, 8, 0};
    // Maps each board reached to the one before it and the tile tapped between them, and doubles
    // as the record of boards already seen.
    std::map<Board, std::pair<Board, int>> from{{start, {start, 0}}};
    std::queue<Board> open;
    open.push(start);
    while (!open.empty() && !from.contains(goal)) {
        const Board board = open.front();
        open.pop();
        const int empty = static_cast<int>(std::ranges::find(board, 0) - board.begin());
        for (const int tileAt : Neighbours(empty)) {
            Board next = board;
            std::swap(next[empty], next[tileAt]);
            // A board seen before is not inserted again, so the first way to it is kept, which in
            // a breadth-first search is a shortest one.
            if (from.emplace(next, std::pair{board, board[tileAt]}).second)
                open.push(next);
        }
    }
    std::vector<int> taps;
    // Walks back from the goal, so the taps come out last first. The start must be solvable by
    // slides, or `at` throws for the goal.
    for (Board board = goal; board != start; board = from.at(board).first)
        taps.push_back(from.at(board).second);
    std::ranges::reverse(taps);
    return taps;
}

bool IsInOrder()
{
    const Board board = Look();
    return board == Board{1, 2, 3, 4, 5, 6, 7, 8, 0};
}

} // namespace

PLAYTHROUGH(OctopusHuaRongPage)
{
    const Vec2 holeHome = CellCentre(side * side - 1);
    if (!IsInOrder()) {
        // A tile away from the hole does not move.
        const Board board = Look();
        const int empty = static_cast<int>(std::ranges::find(board, 0) - board.begin());
        const std::vector<int> near = Neighbours(empty);
        for (int index = 0; index < side * side; ++index)
            if (index != empty && std::ranges::find(near, index) == near.end()) {
                co_await finger.Tap(CellCentre(index));
                break;
            }
        co_await Seconds(0.4f);
        ExpectNotWon();
        for (const int tile : Solve(Look())) {
            co_await finger.Tap(page["Piece0" + std::to_string(tile)]);
            co_await Seconds(0.25f);
        }
    }
    // The hand brings the ninth tile and lifts away; the tile goes into the hole.
    const Seen last = page["LastPiece"];
    // Longer than the 0.8 second delivery and the 0.6 second lift together.
    co_await Seconds(1.6f);
    // Carries again if the tile did not settle within 5 units of its home.
    while (Distance(last.Position(), holeHome) > 5) {
        co_await finger.Carry(last, holeHome);
        co_await Seconds(0.5f);
    }
}
