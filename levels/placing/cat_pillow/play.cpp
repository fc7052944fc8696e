#include <array>
#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr float unit = 246;

/// The cells of each cat's cushion, as they are drawn: rows from the top, from the top-left of its box.
const std::map<std::string, std::vector<std::pair<int, int>>> shapes{
    {"Cat01", {{0, 0}, {0, 1}, {0, 2}, {1, 0}}}, {"Cat02", {{0, 0}, {0, 1}, {1, 0}}},
    {"Cat03", {{0, 0}, {0, 1}, {0, 2}}},         {"Cat04", {{0, 0}}},
    {"Cat05", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}}, {"Cat06", {{0, 0}, {1, 0}, {2, 0}}},
    {"Cat07", {{0, 2}, {1, 0}, {1, 1}, {1, 2}}}, {"Cat08", {{0, 0}, {1, 0}, {1, 1}}},
};

using Cell = std::pair<int, int>;
using Layout = std::map<std::string, Cell>;

Vec2 CellPoint(int row, int column)
{
    return page["bed"].PointAt((column - 2) * unit, (2 - row) * unit);
}

/// The cell whose middle the cat's pivot lies on: it has snapped onto the board. A cat picked up and let go at once
/// may keep a little of the tilt it had.
std::optional<Cell> CellOf(Seen cat)
{
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            if (Distance(cat.Position(), CellPoint(row, column)) < 2)
                return Cell{row, column};
    return std::nullopt;
}

/// Every way of filling the board, each cat placed by the top-left of its box.
void Tilings(std::array<std::array<bool, 5>, 5>& taken, Layout& layout, std::vector<Layout>& found)
{
    int row = 0, column = 0;
    while (row < 5 && taken[row][column])
        if (++column == 5)
            column = 0, ++row;
    if (row == 5) {
        found.push_back(layout);
        return;
    }
    for (const auto& [name, cells] : shapes) {
        if (layout.contains(name))
            continue;
        // Its first cell goes on the first free one.
        const int top = row - cells.front().first;
        const int left = column - cells.front().second;
        bool fits = top >= 0 && left >= 0;
        for (const auto& [r, c] : cells)
            fits = fits && top + r < 5 && left + c < 5 && !taken[top + r][left + c];
        if (!fits)
            continue;
        for (const auto& [r, c] : cells)
            taken[top + r][left + c] = true;
        layout[name] = {top, left};
        Tilings(taken, layout, found);
        layout.erase(name);
        for (const auto& [r, c] : cells)
            taken[top + r][left + c] = false;
    }
}

/// Whose cells these are, by the cats that lie on the board now.
std::map<Cell, std::string> Covered(const std::vector<Seen>& cats)
{
    std::map<Cell, std::string> covered;
    for (Seen cat : cats)
        if (const auto at = CellOf(cat))
            for (const auto& [r, c] : shapes.at(cat.Name()))
                covered[{at->first + r, at->second + c}] = cat.Name();
    return covered;
}

/// Spots beside the board, in the bed's units, for a cat in the way.
Vec2 Aside(int index)
{
    static const std::array<Vec2, 4> spots{Vec2(-700, 1050), Vec2(350, 1050), Vec2(-700, -1000), Vec2(350, -1150)};
    const Vec2 spot = spots[index % spots.size()];
    return page["bed"].PointAt(spot.x, spot.y);
}

} // namespace

PLAYTHROUGH(CatPillowPage)
{
    std::vector<Seen> cats;
    for (const auto& [name, cells] : shapes)
        cats.push_back(page["bed/" + name]);

    // The long cat with its head at the middle: it would stick out past the edge, so it stays loose.
    const Seen longCat = page["bed/Cat05"];
    if (longCat.Grip()) {
        const Vec2 past = CellPoint(2, 3) + Vec2(20, -20);
        co_await finger.Carry(longCat, past);
        co_await Seconds(0.4f);
        Expect(!CellOf(longCat), "a cat that sticks out past the board to stay loose");
        ExpectNotWon();
    }

    // Of the ten ways to fill the board, the one that keeps most of the cats already on it.
    std::vector<Layout> tilings;
    std::array<std::array<bool, 5>, 5> taken{};
    Layout layout;
    Tilings(taken, layout, tilings);
    Expect(tilings.size() == 10, "ten ways to fill the board");
    const auto Kept = [&](const Layout& tiling) {
        return std::ranges::count_if(cats, [&](Seen cat) { return CellOf(cat) == tiling.at(cat.Name()); });
    };
    const Layout goal = *std::ranges::max_element(tilings, {}, Kept);

    int asides = 0;
    for (int round = 0; round < 12 && !IsWon(); ++round) {
        bool moved = false;
        for (Seen cat : cats) {
            const Cell target = goal.at(cat.Name());
            if (IsWon() || CellOf(cat) == target || !cat.Grip())
                continue;
            const std::map<Cell, std::string> covered = Covered(cats);
            bool isFree = true;
            for (const auto& [r, c] : shapes.at(cat.Name())) {
                const auto owner = covered.find({target.first + r, target.second + c});
                isFree = isFree && (owner == covered.end() || owner->second == cat.Name());
            }
            if (!isFree)
                continue;
            co_await finger.Carry(cat, CellPoint(target.first, target.second));
            co_await Seconds(0.3f);
            moved = true;
        }
        if (moved || IsWon())
            continue;
        // Stuck: a cat in the wrong place on the board goes aside, since a loose one takes no cell; failing that, the
        // cats that lie over one still to be placed go aside.
        std::vector<Seen> inTheWay;
        for (Seen cat : cats)
            if (const auto at = CellOf(cat); at && at != goal.at(cat.Name()) && cat.Grip()) {
                inTheWay = {cat};
                break;
            }
        for (Seen cat : cats)
            if (inTheWay.empty() && CellOf(cat) != goal.at(cat.Name()))
                for (Seen other : cats)
                    if (other != cat && other.Grip() && other.Bounds().Overlaps(cat.Bounds()))
                        inTheWay.push_back(other);
        for (Seen cat : inTheWay)
            if (cat.Grip()) {
                co_await finger.Carry(cat, Aside(asides++));
                co_await Seconds(0.3f);
            }
    }
}
