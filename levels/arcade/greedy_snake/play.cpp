#include <array>
#include <set>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int size = 12;
constexpr float cellPixels = 100;
using Cell = std::array<int, 2>; // column, row from the top

struct Way {
    const char* button;
    int dx, dy; // dy counts rows downwards
};
const std::array<Way, 4> ways = {{{"BtnUp", 0, -1}, {"BtnDown", 0, 1}, {"BtnLeft", -1, 0}, {"BtnRight", 1, 0}}};

/// Where a point of the screen lies on the board, in cells.
Vec2 OnBoard(Vec2 point)
{
    const Vec2 from = page["Matrix"].Position();
    return {(point.x - from.x + 550) / cellPixels, (550 - (point.y - from.y)) / cellPixels};
}

bool IsInside(Cell cell)
{
    return cell[0] >= 0 && cell[0] < size && cell[1] >= 0 && cell[1] < size;
}

/// The cells that the body covers, counting both ends of a segment on its way between two.
std::set<Cell> Body()
{
    std::set<Cell> cells;
    for (const Seen& segment : page["Matrix"].Children("SnakeSeg")) {
        const Vec2 at = OnBoard(segment.Position());
        for (float x : {std::floor(at.x + 0.02f), std::ceil(at.x - 0.02f)})
            for (float y : {std::floor(at.y + 0.02f), std::ceil(at.y - 0.02f)})
                cells.insert({static_cast<int>(x), static_cast<int>(y)});
    }
    return cells;
}

int Room(Cell from, const std::set<Cell>& body)
{
    std::set<Cell> seen{from};
    std::vector<Cell> open{from};
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        for (const Way& way : ways) {
            const Cell next{cell[0] + way.dx, cell[1] + way.dy};
            if (IsInside(next) && !body.contains(next) && seen.insert(next).second)
                open.push_back(next);
        }
    }
    return static_cast<int>(seen.size());
}

/// The button that leads from the cell ahead towards the fruit, keeping clear of walls, the body and dead ends.
const Way* Choose(Cell ahead, const Way& moving, Cell fruit)
{
    const std::set<Cell> body = Body();
    const int length = static_cast<int>(page["Matrix"].Children("SnakeSeg").size()) + 1;
    const Way* best = nullptr;
    int bestScore = INT32_MIN;
    for (const Way& way : ways) {
        if (way.dx == -moving.dx && way.dy == -moving.dy)
            continue;
        const Cell next{ahead[0] + way.dx, ahead[1] + way.dy};
        if (!IsInside(next) || body.contains(next))
            continue;
        const int distance = std::abs(next[0] - fruit[0]) + std::abs(next[1] - fruit[1]);
        const int room = Room(next, body);
        const int score = (room > length + 4 ? 1000 : room * 10) - distance * 10 + (&way == &moving ? 1 : 0);
        if (score > bestScore) {
            bestScore = score;
            best = &way;
        }
    }
    return best;
}

Seen Head()
{
    return page["Matrix/SnakeHead"];
}

/// Waits until the head is on its way, and tells in which direction and to which cell.
Routine Heading(const Way*& moving, Cell& ahead)
{
    while (true) {
        const Vec2 before = Head().Position();
        co_await NextFrame();
        const Vec2 motion = Head().Position() - before;
        if (Length(motion) < 0.5f)
            continue;
        for (const Way& way : ways)
            if (Dot(motion, Vec2(way.dx, -way.dy)) > 0)
                moving = &way;
        const Vec2 at = OnBoard(Head().Position()) + Vec2(moving->dx, moving->dy) * 0.49f;
        ahead = {static_cast<int>(std::round(at.x)), static_cast<int>(std::round(at.y))};
        co_return;
    }
}

} // namespace

PLAYTHROUGH(GreedySnakePage)
{
    // Turning left from the second column runs the snake into the wall, and the game starts over.
    co_await Seconds(0.1f);
    co_await finger.Tap(page["BtnLeft"]);
    co_await Seconds(1);
    Expect(page["Matrix/SnakeHead/Face/Impact"].IsShown() || page["Matrix/SnakeHead/Face/Death"].IsShown(),
           "the snake to crash into the wall");
    co_await Seconds(1.5f);
    ExpectNotWon();

    Cell steered{-1, -1};
    while (page["Matrix"].Children("SnakeSeg").size() < 18) {
        const Way* moving = nullptr;
        Cell ahead{};
        co_await Heading(moving, ahead);
        if (ahead == steered)
            continue;
        steered = ahead;
        const auto fruits = page["Matrix"].Children("Fruit");
        if (fruits.empty())
            continue;
        const Vec2 at = OnBoard(fruits.back().Position());
        const Cell fruit{static_cast<int>(std::round(at.x)), static_cast<int>(std::round(at.y))};
        const Way* way = Choose(ahead, *moving, fruit);
        if (way && way != moving)
            co_await finger.Tap(page[way->button]);
    }
    // Once the last fruit is eaten, the snake stays where it ate it until the win.
    const Vec2 rest = Head().Position();
    while (true) {
        co_await NextFrame();
        Expect(Distance(Head().Position(), rest) < 110 && !page["Matrix/SnakeHead/Face/Impact"].IsShown(),
               "the snake to stop at the last fruit");
    }
}
