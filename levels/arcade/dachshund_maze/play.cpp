#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int rows = 13;
constexpr int columns = 7;
using Cell = std::array<int, 2>; // row from the top, column from the left

/// The passages of the hedge maze as it is drawn: up, down, left, right out of each cell, a point where a hedge
/// stands.
constexpr std::array<std::array<const char*, columns>, rows> maze = {{
    {".D..", ".D..", ".D.R", ".DL.", ".D..", ".D.R", "..L."},
    {"UD.R", "U.L.", "UD.R", "U.LR", "UDL.", "U..R", ".DL."},
    {"U.LR", "...R", "U.L.", ".D..", "U..R", ".DLR", "UDL."},
    {"...R", ".DLR", ".DLR", "U.LR", ".DL.", "UD..", "U..."},
    {".D.R", "U.LR", "U.L.", "...R", "UDL.", "U..R", ".DL."},
    {"UD.R", "..LR", "..LR", ".DL.", "UD.R", "..L.", "UD.."},
    {"U...", ".D.R", ".DL.", "UD..", "UD..", ".D.R", "U.L."},
    {".D.R", "UDL.", "U..R", "U.L.", "U..R", "U.L.", ".D.."},
    {"UD.R", "U.L.", "...R", ".DLR", ".DLR", "..LR", "U.L."},
    {"U..R", ".DL.", "...R", "UDL.", "U..R", ".DLR", ".DL."},
    {".D.R", "U.L.", ".D..", "UD.R", ".DL.", "UD..", "U..."},
    {"UD..", ".D.R", "UDL.", "U...", "UD..", "U..R", ".DL."},
    {"U..R", "U.L.", "U..R", "..LR", "U.L.", "...R", "U.L."},
}};
;
constexpr std::array<Cell, 4> steps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr Cell bone{12, 6};

Vec2 Centre(Cell cell)
{
    return page.PointAt(175.f * static_cast<float>(cell[1]) - 525, 1050 - 175.f * static_cast<float>(cell[0]));
}

float CellPixels()
{
    return Distance(Centre({0, 0}), Centre({0, 1}));
}

/// The cell under a point of the screen.
Cell CellAt(Vec2 point)
{
    const Vec2 origin = Centre({0, 0});
    const float unit = CellPixels();
    return {static_cast<int>(std::lround((origin.y - point.y) / unit)),
            static_cast<int>(std::lround((point.x - origin.x) / unit))};
}

bool IsInside(Cell cell)
{
    return cell[0] >= 0 && cell[0] < rows && cell[1] >= 0 && cell[1] < columns;
}

/// The body's pieces as they lie in the maze.
std::vector<Cell> Body()
{
    std::vector<Cell> body;
    for (const Seen& piece : page.Children("Seg0"))
        body.push_back(CellAt(piece.Position()));
    return body;
}

/// The shortest way along open passages, past no cell of the body.
std::vector<Cell> WayTo(Cell from, Cell to, const std::vector<Cell>& body)
{
    std::array<std::array<std::optional<Cell>, columns>, rows> cameFrom{};
    cameFrom[from[0]][from[1]] = from;
    std::deque<Cell> open{from};
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        for (int way = 0; way < 4; ++way) {
            const Cell next{cell[0] + steps[way][0], cell[1] + steps[way][1]};
            if (maze[cell[0]][cell[1]][way] == '.' || !IsInside(next) || cameFrom[next[0]][next[1]])
                continue;
            if (std::find(body.begin(), body.end(), next) != body.end())
                continue;
            cameFrom[next[0]][next[1]] = cell;
            open.push_back(next);
        }
    }
    std::vector<Cell> way;
    if (!cameFrom[to[0]][to[1]])
        return way;
    for (Cell cell = to; cell != from; cell = *cameFrom[cell[0]][cell[1]])
        way.insert(way.begin(), cell);
    return way;
}

/// Waits until the head has stopped.
Routine Rest()
{
    Vec2 last = page["Head"].Position();
    for (int still = 0; still < 20;) {
        co_await Seconds(0.05f);
        const Vec2 now = page["Head"].Position();
        still = Distance(now, last) < 0.5f ? still + 1 : 0;
        last = now;
    }
}

/// Leads the held head cell by cell along the way, waiting for it at each. The finger runs a little ahead of the
/// cell it leads to, or the head would stop short of it.
Routine Lead(Cell from, std::vector<Cell> way)
{
    for (const Cell& cell : way) {
        const Vec2 centre = Centre(cell);
        const Vec2 ahead = centre + Normalized(centre - Centre(from)) * (CellPixels() * 0.25f);
        co_await finger.MoveTo(ahead, 0.05f);
        for (int frame = 0; frame < 240 && Distance(page["Head"].Position(), centre) > 4; ++frame)
            co_await NextFrame();
        from = cell;
    }
}

} // namespace

PLAYTHROUGH(DachshundMazePage)
{
    co_await Rest();
    // The way up at the first fork only winds back round; halfway there the player lets go, and the dog is pulled back.
    Cell head = CellAt(page["Head"].Position());
    std::vector<Cell> detour = WayTo(head, {0, 2}, Body());
    if (!detour.empty() && detour.size() < 6) {
        co_await finger.Press(page["Head"]);
        co_await Lead(head, detour);
        co_await finger.Release();
        co_await Rest();
    }
    ExpectNotWon();

    for (int attempt = 0; attempt < 3 && !IsWon(); ++attempt) {
        head = CellAt(page["Head"].Position());
        std::vector<Cell> body = Body();
        // The piece just behind the head may be stepped back onto.
        std::erase_if(body,
                      [&](const Cell& cell) { return std::abs(cell[0] - head[0]) + std::abs(cell[1] - head[1]) == 1; });
        const std::vector<Cell> way = WayTo(head, bone, body);
        Expect(!way.empty(), "the bone can be reached from the head");
        co_await finger.Press(page["Head"]);
        co_await Lead(head, way);
        co_await Seconds(0.5f);
        if (finger.IsDown())
            co_await finger.Release();
        co_await Rest();
    }
}
