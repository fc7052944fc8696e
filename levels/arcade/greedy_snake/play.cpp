#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int size = 12;
constexpr float cellPixels = 100;
using Cell = std::array<int, 2>; // column, row from the top
/// Something for every cell of the board, indexed by column and row.
template <typename T>
using Grid = std::array<std::array<T, size>, size>;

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

Cell Nearest(Vec2 onBoard)
{
    return {static_cast<int>(std::round(onBoard.x)), static_cast<int>(std::round(onBoard.y))};
}

bool IsInside(Cell cell)
{
    return cell[0] >= 0 && cell[0] < size && cell[1] >= 0 && cell[1] < size;
}

Cell Beside(Cell cell, const Way& way)
{
    return {cell[0] + way.dx, cell[1] + way.dy};
}

/// What a glance at the board shows while the snake takes a step.
struct Sight {
    const Way* moving = nullptr;
    std::vector<Cell> body; // head first: the cells the snake holds once this step is over
};

/// The step from which the head may enter each cell: a cell of the body frees once the part on it has moved on,
/// and the head crashes into a tail that has yet to leave.
Grid<int> FreeFrom(const std::vector<Cell>& body)
{
    Grid<int> free{};
    const int length = static_cast<int>(body.size());
    for (int i = 0; i < length; ++i)
        free[body[i][0]][body[i][1]] = length - i + 1;
    return free;
}

/// The fewest steps from the head to every cell it can reach in time, -1 elsewhere, and the cell each is reached from.
struct Reach {
    Grid<int> steps;
    Grid<Cell> from;
};

Reach Spread(const std::vector<Cell>& body)
{
    const Grid<int> free = FreeFrom(body);
    Reach reach;
    for (auto& column : reach.steps)
        column.fill(-1);
    reach.steps[body[0][0]][body[0][1]] = 0;
    std::vector<Cell> open{body[0]};
    for (std::size_t at = 0; at < open.size(); ++at) {
        const Cell cell = open[at];
        const int step = reach.steps[cell[0]][cell[1]] + 1;
        for (const Way& way : ways) {
            const Cell next = Beside(cell, way);
            if (IsInside(next) && reach.steps[next[0]][next[1]] < 0 && free[next[0]][next[1]] <= step) {
                reach.steps[next[0]][next[1]] = step;
                reach.from[next[0]][next[1]] = cell;
                open.push_back(next);
            }
        }
    }
    return reach;
}

/// The snake after its head has gone along a way, eating at its end if a fruit lies there.
std::vector<Cell> After(const std::vector<Cell>& body, const std::vector<Cell>& way, bool eats)
{
    std::vector<Cell> moved(way.rbegin(), way.rend());
    moved.insert(moved.end(), body.begin(), body.end());
    moved.resize(body.size() + (eats ? 1 : 0));
    return moved;
}

/// A snake that can still reach its own tail can follow it for ever.
bool CanFollowTail(const std::vector<Cell>& body)
{
    const Cell tail = body.back();
    return Spread(body).steps[tail[0]][tail[1]] > 0;
}

/// How many cells the head can still get to.
int Room(const std::vector<Cell>& body)
{
    int room = 0;
    for (const auto& column : Spread(body).steps)
        for (int steps : column)
            room += steps > 0 ? 1 : 0;
    return room;
}

/// The next way to go: the shortest way to the fruit when the snake can still reach its tail after eating it, else a
/// way that keeps the tail in reach, going the long way round it, else the way with the most room.
const Way* Choose(const Sight& sight, std::optional<Cell> fruit)
{
    const std::vector<Cell>& body = sight.body;
    const Reach reach = Spread(body);
    if (fruit && reach.steps[(*fruit)[0]][(*fruit)[1]] > 0) {
        std::vector<Cell> way{*fruit};
        while (reach.steps[way.back()[0]][way.back()[1]] > 1)
            way.push_back(reach.from[way.back()[0]][way.back()[1]]);
        std::ranges::reverse(way);
        if (CanFollowTail(After(body, way, true)))
            for (const Way& step : ways)
                if (Beside(body[0], step) == way.front())
                    return &step;
    }
    const Way* best = nullptr;
    int bestScore = INT32_MIN;
    for (const Way& way : ways) {
        const Cell next = Beside(body[0], way);
        if (!IsInside(next) || reach.steps[next[0]][next[1]] != 1)
            continue;
        const std::vector<Cell> moved = After(body, {next}, fruit == next);
        const Cell tail = moved.back();
        const int toTail = Spread(moved).steps[tail[0]][tail[1]];
        const int score = (toTail > 0 ? 10000 + toTail * 10 : Room(moved) * 10) + (&way == sight.moving ? 1 : 0);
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

/// The way something went over a frame, if it moved.
const Way* WayOf(Vec2 motion)
{
    if (Length(motion) < 0.5f)
        return nullptr;
    for (const Way& way : ways)
        if (Dot(motion, Vec2(way.dx, -way.dy)) > 0.7f * Length(motion))
            return &way;
    return nullptr;
}

/// Where the fruits lie, not the marks of fruits swallowed.
std::vector<Cell> Fruits()
{
    std::vector<Cell> cells;
    for (const Seen& fruit : page["Matrix"].Children("Fruit"))
        if (!fruit.Name().starts_with("FruitIn"))
            cells.push_back(Nearest(OnBoard(fruit.Position())));
    return cells;
}

/// The fruit waiting on the board; the one being eaten lies under the snake.
std::optional<Cell> Fruit(const std::vector<Cell>& body)
{
    for (const Cell cell : Fruits())
        if (std::ranges::find(body, cell) == body.end())
            return cell;
    return std::nullopt;
}

/// Waits for the first frame of a step and reads the snake from how its head and every segment move.
Routine Look(std::optional<Sight>& sight)
{
    while (true) {
        const Vec2 headBefore = Head().Position();
        std::vector<Vec2> before;
        for (const Seen& segment : page["Matrix"].Children("SnakeSeg"))
            before.push_back(segment.Position());
        co_await NextFrame();
        // Only the start of a step shows where each part comes from: the head has just left the middle of a cell.
        const Way* moving = WayOf(Head().Position() - headBefore);
        const Vec2 start = OnBoard(headBefore);
        const Vec2 middle(Nearest(start)[0], Nearest(start)[1]);
        if (!moving || Distance(start, middle) > 0.1f ||
            Distance(OnBoard(Head().Position()), middle) <= Distance(start, middle))
            continue;
        // Each segment goes to where the one before it was.
        const auto segments = page["Matrix"].Children("SnakeSeg");
        sight.reset();
        if (segments.size() < before.size())
            co_return;
        struct Part {
            Cell from, to;
            bool used = false;
        };
        std::vector<Part> parts;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            // A segment grown this very frame is added behind the others, and waits where it is.
            const Vec2 was = i < before.size() ? before[i] : segments[i].Position();
            const Cell from = Nearest(OnBoard(was));
            const Way* way = WayOf(segments[i].Position() - was);
            parts.push_back({from, way ? Beside(from, *way) : from});
        }
        Sight seen{moving, {Beside(Nearest(start), *moving)}};
        Cell behind = Nearest(start);
        while (seen.body.size() <= parts.size()) {
            const auto next =
                std::ranges::find_if(parts, [&](const Part& part) { return !part.used && part.to == behind; });
            if (next == parts.end())
                co_return;
            next->used = true;
            seen.body.push_back(next->to);
            behind = next->from;
        }
        // A snake that steps onto a fruit grows at once where its tail was.
        const std::vector<Cell> fruits = Fruits();
        if (std::ranges::find(fruits, seen.body[0]) != fruits.end() &&
            std::ranges::none_of(parts, [](const Part& part) { return part.from == part.to; }))
            seen.body.push_back(behind);
        // A shaken board after a crash shows no snake worth reading.
        if (std::ranges::all_of(seen.body, IsInside))
            sight = std::move(seen);
        co_return;
    }
}

} // namespace

PLAYTHROUGH(GreedySnakePage)
{
    // Turning left from the second column runs the snake into the wall, and the game starts over: shown on a game as it
    // starts, with the snake in that column.
    if (IsUntouched()) {
        co_await Seconds(0.1f);
        co_await finger.Tap(page["BtnLeft"]);
        co_await Seconds(1);
        Expect(page["Matrix/SnakeHead/Face/Impact"].IsShown() || page["Matrix/SnakeHead/Face/Death"].IsShown(),
               "the snake to crash into the wall");
        co_await Seconds(1.5f);
        ExpectNotWon();
    }

    Cell steered{-1, -1};
    while (page["Matrix"].Children("SnakeSeg").size() < 18) {
        std::optional<Sight> sight;
        co_await Look(sight);
        if (!sight || sight->body[0] == steered)
            continue;
        steered = sight->body[0];
        const Way* way = Choose(*sight, Fruit(sight->body));
        if (way && way != sight->moving)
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
