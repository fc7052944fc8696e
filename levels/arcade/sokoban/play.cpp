#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int rows = 11;
constexpr int columns = 6;
constexpr int cells = rows * columns;
constexpr float cellWidth = 208;
constexpr float cellHeight = 205;
const Vec2 firstCentre{720 + 105 - 3 * cellWidth, 1560 + 5 * cellHeight}; // row 0, column 0, on the screen
const std::array<std::string, 9> pictures{"Duck", "Bug", "Star", "Moon", "Cat", "Flower", "Heart", "Pig", "Cloud"};
constexpr int unreachable = 1 << 20;

struct Way {
    int row, column;
    Vec2 swipe;
};
const std::array<Way, 4> ways{{{0, 1, {320, 0}}, {0, -1, {-320, 0}}, {-1, 0, {0, 320}}, {1, 0, {0, -320}}}};

int CellAt(Vec2 point)
{
    const int column = static_cast<int>(std::round((point.x - firstCentre.x) / cellWidth));
    const int row = static_cast<int>(std::round((firstCentre.y - point.y) / cellHeight));
    return row * columns + column;
}

/// The cell one step on, or -1 off the board.
int Step(int cell, const Way& way)
{
    const int row = cell / columns + way.row;
    const int column = cell % columns + way.column;
    return row < 0 || row >= rows || column < 0 || column >= columns ? -1 : row * columns + column;
}

/// What the garden shows: tufts, crates in the order of `pictures`, their markers and the gardener.
struct Garden {
    std::array<bool, cells> isTuft{};
    std::array<int, 9> boxes{};
    std::array<int, 9> markers{};
    int player = 0;
};

Garden Look()
{
    Garden garden;
    for (const Seen& tuft : page.Children("Grass"))
        garden.isTuft[CellAt(tuft.Position())] = true;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        garden.boxes[i] = CellAt(page["Box" + pictures[i]].Position());
        garden.markers[i] = CellAt(page["Area" + pictures[i]].Position());
    }
    garden.player = CellAt(page["Player"].Position());
    return garden;
}

/// For each cell, the fewest pushes that take a lone crate from it to the goal; unreachable where it is stuck.
std::array<int, cells> PushesTo(int goal, const Garden& garden)
{
    std::array<int, cells> pushes;
    pushes.fill(unreachable);
    pushes[goal] = 0;
    std::queue<int> open;
    open.push(goal);
    while (!open.empty()) {
        const int to = open.front();
        open.pop();
        for (const Way& way : ways) {
            const Way back{-way.row, -way.column, {}};
            const int from = Step(to, back);
            const int stand = from < 0 ? -1 : Step(from, back);
            if (stand < 0 || garden.isTuft[from] || garden.isTuft[stand] || pushes[from] != unreachable)
                continue;
            pushes[from] = pushes[to] + 1;
            open.push(from);
        }
    }
    return pushes;
}

struct State {
    std::array<int, 9> boxes;
    int player;
    int parent;
    int pushes;
};

/// The cells the gardener can walk to, and from which neighbour each is first reached.
std::array<int, cells> Walkable(const Garden& garden, const std::array<int, 9>& boxes, int from)
{
    std::array<bool, cells> blocked = garden.isTuft;
    for (const int box : boxes)
        blocked[box] = true;
    std::array<int, cells> cameFrom;
    cameFrom.fill(-1);
    cameFrom[from] = from;
    std::queue<int> open;
    open.push(from);
    while (!open.empty()) {
        const int cell = open.front();
        open.pop();
        for (const Way& way : ways) {
            const int next = Step(cell, way);
            if (next >= 0 && !blocked[next] && cameFrom[next] < 0) {
                cameFrom[next] = cell;
                open.push(next);
            }
        }
    }
    return cameFrom;
}

std::string Key(const std::array<int, 9>& boxes, int player)
{
    std::string key(boxes.begin(), boxes.end());
    key.push_back(static_cast<char>(player));
    return key;
}

/// The gardener's cells, one step at a time, that push every crate home; nothing when none is found.
std::optional<std::vector<int>> Solve(const Garden& garden)
{
    std::array<std::array<int, cells>, 9> pushesHome;
    int stuck = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pushesHome[i] = PushesTo(garden.markers[i], garden);
        stuck += pushesHome[i][garden.boxes[i]] == unreachable;
    }
    if (stuck > 0)
        return std::nullopt;
    auto estimate = [&](const std::array<int, 9>& boxes) {
        int sum = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            sum += pushesHome[i][boxes[i]];
        return sum;
    };
    auto normal = [&](const std::array<int, 9>& boxes, int player) {
        const std::array<int, cells> cameFrom = Walkable(garden, boxes, player);
        return static_cast<int>(std::ranges::find_if(cameFrom, [](int from) { return from >= 0; }) - cameFrom.begin());
    };

    std::vector<State> states{{garden.boxes, garden.player, -1, 0}};
    std::unordered_map<std::string, int> seen{{Key(garden.boxes, normal(garden.boxes, garden.player)), 0}};
    using Entry = std::pair<int, int>; // priority, state
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({3 * estimate(garden.boxes), 0});
    std::optional<int> solved;
    constexpr int mostStates = 400000;
    while (!open.empty() && !solved && std::ssize(states) < mostStates) {
        const int index = open.top().second;
        open.pop();
        const State state = states[index];
        const std::array<int, cells> cameFrom = Walkable(garden, state.boxes, state.player);
        for (std::size_t i = 0; i < state.boxes.size() && !solved; ++i)
            for (const Way& way : ways) {
                const Way back{-way.row, -way.column, {}};
                const int stand = Step(state.boxes[i], back);
                const int to = Step(state.boxes[i], way);
                if (stand < 0 || to < 0 || cameFrom[stand] < 0 || garden.isTuft[to] ||
                    std::ranges::find(state.boxes, to) != state.boxes.end() || pushesHome[i][to] == unreachable)
                    continue;
                State next{state.boxes, state.boxes[i], index, state.pushes + 1};
                next.boxes[i] = to;
                if (!seen.emplace(Key(next.boxes, normal(next.boxes, next.player)), std::ssize(states)).second)
                    continue;
                states.push_back(next);
                const int left = estimate(next.boxes);
                if (left == 0) {
                    solved = std::ssize(states) - 1;
                    break;
                }
                open.push({next.pushes + 3 * left, std::ssize(states) - 1});
            }
    }
    if (!solved)
        return std::nullopt;
    std::vector<int> chain;
    for (int index = *solved; index >= 0; index = states[index].parent)
        chain.push_back(index);
    std::ranges::reverse(chain);
    // Walk to each push's standing cell, then step into the crate's cell.
    std::vector<int> steps;
    int at = garden.player;
    for (std::size_t k = 1; k < chain.size(); ++k) {
        const State& before = states[chain[k - 1]];
        const State& after = states[chain[k]];
        const int boxFrom = after.player;
        int pushed = 0;
        while (before.boxes[pushed] == after.boxes[pushed])
            ++pushed;
        const int delta = after.boxes[pushed] - boxFrom;
        const int stand = boxFrom - delta;
        const std::array<int, cells> cameFrom = Walkable(garden, before.boxes, at);
        std::vector<int> walk;
        for (int cell = stand; cell != at; cell = cameFrom[cell])
            walk.push_back(cell);
        std::ranges::reverse(walk);
        steps.insert(steps.end(), walk.begin(), walk.end());
        steps.push_back(boxFrom);
        at = boxFrom;
    }
    return steps;
}

/// When the crates are jammed past saving, the steps that shove one where it can never go home, so that the garden is
/// set out again.
std::optional<std::vector<int>> Strand(const Garden& garden)
{
    const std::array<int, cells> cameFrom = Walkable(garden, garden.boxes, garden.player);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::array<int, cells> pushesHome = PushesTo(garden.markers[i], garden);
        for (const Way& way : ways) {
            const Way back{-way.row, -way.column, {}};
            const int stand = Step(garden.boxes[i], back);
            const int to = Step(garden.boxes[i], way);
            if (stand < 0 || to < 0 || cameFrom[stand] < 0 || garden.isTuft[to] ||
                std::ranges::find(garden.boxes, to) != garden.boxes.end() || pushesHome[to] != unreachable)
                continue;
            std::vector<int> steps;
            for (int cell = stand; cell != garden.player; cell = cameFrom[cell])
                steps.push_back(cell);
            std::ranges::reverse(steps);
            steps.push_back(garden.boxes[i]);
            return steps;
        }
    }
    return std::nullopt;
}

/// Walks the gardener through the cells in turn.
Routine Walk(std::vector<int> cells);

const Way& WayBetween(int from, int to)
{
    return *std::ranges::find_if(ways, [&](const Way& way) { return Step(from, way) == to; });
}

/// A swipe across the middle of the garden, clear of the overlay and the hint card.
Routine Swipe(const Way& way)
{
    const Vec2 from = Vec2(720, 1560) - way.swipe / 2.f;
    co_await finger.Swipe(from, way.swipe, 0.12f);
}

} // namespace

PLAYTHROUGH(SokobanPage)
{
    co_await Seconds(0.3f);
    {
        // Walking into a tuft, a crate that cannot move or the edge only bumps.
        const Garden garden = Look();
        for (const Way& way : ways) {
            const int forward = Step(garden.player, way);
            const bool isBox = forward >= 0 && std::ranges::find(garden.boxes, forward) != garden.boxes.end();
            const int beyond = isBox ? Step(forward, way) : -1;
            const bool isStuckBox = isBox && (beyond < 0 || garden.isTuft[beyond] ||
                                              std::ranges::find(garden.boxes, beyond) != garden.boxes.end());
            if (forward < 0 || garden.isTuft[forward] || isStuckBox) {
                co_await Swipe(way);
                break;
            }
        }
        co_await Seconds(0.4f);
        ExpectNotWon();
    }
    if (IsUntouched()) {
        // Shoving the cat's crate against the left edge strands it off its marker: the garden is set out again.
        const Garden start = Look();
        for (int shove = 0; shove < 2; ++shove) {
            co_await Swipe(ways[1]);
            co_await Seconds(0.25f);
        }
        co_await Seconds(1.5f);
        const Garden again = Look();
        Expect(again.player == start.player && again.boxes == start.boxes,
               "a stranded crate sets the garden out again");
    }
    std::optional<std::vector<int>> steps = Solve(Look());
    // Random play may have jammed crates where none can be freed, though none is stranded yet: strand one.
    for (int tries = 0; tries < 3 && !steps; ++tries) {
        const std::optional<std::vector<int>> strand = Strand(Look());
        if (!strand)
            break;
        co_await Walk(*strand);
        co_await Seconds(1.5f);
        steps = Solve(Look());
    }
    Expect(steps.has_value(), "every crate can still be pushed home");
    if (!steps)
        co_return;
    co_await Walk(*steps);
}

namespace {

Routine Walk(std::vector<int> cells)
{
    for (const int cell : cells) {
        // A swipe made while the last step is still under way is ignored: try again.
        for (int attempt = 0; attempt < 5 && CellAt(page["Player"].Position()) != cell; ++attempt) {
            const int from = CellAt(page["Player"].Position());
            co_await Swipe(WayBetween(from, cell));
            co_await Seconds(0.22f);
        }
        Expect(CellAt(page["Player"].Position()) == cell, "the gardener takes each step");
    }
}

} // namespace
