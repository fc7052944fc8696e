/*
 * Finds places for items inside their trays by trial on a grid of cells. Each try draws new
 * angles, turns the outlines into sets of covered cells, and packs the items tightly one after
 * another. The first try in which all of them fit is then loosened by small random moves and
 * returned. Tries begin with a wide gap between items and fall back to smaller ones. All of them
 * draw from one seeded dice, so the order of the draws is part of the result.
 */
#include "tools/pack/scatter/Scatter.h"

#include "tools/pack/common/Dice.h"
#include "tools/pack/sheet/Painter.h"

#include <algorithm>
#include <cairo.h>
#include <glm/trigonometric.hpp>
#include <numeric>

namespace pack {
namespace {

using Cell = glm::ivec2;

constexpr float cellSide = 5;
constexpr int spreadSweeps = 60;

/// A number of tries at one least distance between the items.
struct Round {
    float gap;
    int tries;
};
constexpr Round rounds[] = {{36, 3}, {16, 6}, {0, 300}};

/// The cells that an item covers, counted from its pivot.
struct Footprint {
    std::vector<Cell> cells;
    /// Of the outline itself, in canvas units.
    Box bounds;
    float angle = 0;
};

// Draws the turned outline with one texel to a cell and collects every cell that it touches. The
// stroke widens it by about half the gap on each side, so two items whose cells do not overlap
// stay about a whole gap apart.
Footprint FootprintOf(const ScatterItem& item, float angle, float gap, Dice& dice)
{
    std::vector<Polygon> outline = item.outline;
    Polygon all;
    for (Polygon& polygon : outline)
        for (Point& point : polygon)
            all.push_back(point = Turned(point, angle));
    Footprint footprint{.bounds = BoundsOf(all), .angle = angle};

    // The picture needs room for the stroke, which reaches (gap + 1) / 2 beyond the outline.
    Picture picture = Picture::Blank(OnTexels(footprint.bounds.Grown(gap / 2 + 1), 1 / cellSide), 1 / cellSide);
    Painter painter(picture);
    for (const Polygon& polygon : outline)
        painter.Trace(polygon);
    cairo_fill_preserve(painter);
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(painter, gap + 1);
    cairo_stroke(painter);
    const Cell corner = glm::round(picture.area.min / cellSide);
    for (int y = 0; y < picture.texels.height; ++y)
        for (int x = 0; x < picture.texels.width; ++x)
            if (picture.texels.At(x, y).a > 0)
                footprint.cells.push_back(corner + Cell(x, y));
    // In a shuffled order, a collision shows within a few cells.
    for (int i = 1; i < std::ssize(footprint.cells); ++i)
        std::swap(footprint.cells[i], footprint.cells[dice.Below(i + 1)]);
    return footprint;
}

/// One try at laying the items out on a grid.
class Layout {
public:
    // There must be at least one item, and the first one must have a tray. The grid spans all
    // trays.
    Layout(const std::vector<ScatterItem>& items, const std::vector<Box>& keptClear, float gap, Dice& dice)
        : items(items), dice(dice), at(items.size())
    {
        Box all = items[0].trays[0];
        for (const ScatterItem& item : items) {
            footprints.push_back(FootprintOf(item, std::round(dice.Between(-item.tilt, item.tilt)), gap, dice));
            for (const Box& tray : item.trays)
                all = all.Joined(tray);
        }
        // Only the bare outline is held inside a tray, so the widened footprint can stick out of
        // it. This margin keeps its cells on the grid: with a gap of 36 the stroke reaches 18.5
        // units out and the margin is 51.
        all = all.Grown(gap + 3 * cellSide);
        origin = glm::floor(all.min / cellSide);
        const Cell size = glm::ceil(all.Size() / cellSide);
        taken = {size.x, size.y};
        for (const Box& box : keptClear) {
            // Cells that a box touches only in part are taken as well. Clamping drops what lies
            // off the grid, and a box wholly outside marks nothing.
            const Cell from = glm::max(Cell(glm::floor(box.min / cellSide)) - origin, Cell(0));
            const Cell to = glm::min(Cell(glm::ceil(box.max / cellSide)) - origin, size);
            for (int y = from.y; y < to.y; ++y)
                for (int x = from.x; x < to.x; ++x)
                    taken.At(x, y) = true;
        }
    }

    /// Pushes the items into a corner one by one. `sizeBias` from 0 to 1 says how strictly the large ones go first.
    bool Pack(float sizeBias)
    {
        std::vector<float> rank;
        // With a bias of 0 the order is pure chance. At 5/6, an item of 100 cells leads one of 50
        // by 0.58, more than the 0.17 that chance can add, so it always goes first.
        for (const Footprint& footprint : footprints)
            rank.push_back(std::log(float(footprint.cells.size())) * sizeBias + dice.Between(0, 1 - sizeBias));
        std::vector<int> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater(), [&](int item) { return rank[item]; });
        const bool byColumns = dice.Below(2);
        return std::ranges::all_of(order, [&](int item) { return PutInFirstGap(item, byColumns); });
    }

    /// Lets the items drift apart, and now and then leap to an emptier spot.
    void Spread()
    {
        for (int sweep = 0; sweep < spreadSweeps; ++sweep) {
            for (int item = 0; item < std::ssize(items); ++item) {
                // The item is lifted off the grid while it moves, or its own cells would block it.
                // As it stood only on free cells, this clears nothing that belongs to another item
                // or to a box kept clear.
                Mark(item, false);
                const Box range = Range(item, items[item].trays[dice.Below(int(items[item].trays.size()))]);
                TryMove(item, Point{dice.Between(range.min.x, range.max.x), dice.Between(range.min.y, range.max.y)});
                // Steps of up to `reach` cells either way, from coarse to fine, each starting from
                // wherever the last one led.
                for (int reach : {12, 6, 3, 1})
                    TryMove(item, at[item] + Cell{dice.Below(2 * reach + 1), dice.Below(2 * reach + 1)} - reach);
                Mark(item, true);
            }
        }
    }

    std::vector<ScatterPlace> Places() const
    {
        std::vector<ScatterPlace> places;
        for (size_t item = 0; item < items.size(); ++item)
            places.push_back({Point(at[item]) * cellSide, footprints[item].angle});
        return places;
    }

private:
    /// The cells on which the pivot may stand for the item to lie in the tray.
    Box Range(int item, const Box& tray) const
    {
        const Box& bounds = footprints[item].bounds;
        // Rounded inwards, so the outline never crosses the tray's edge. In a tray from 0 to 100,
        // bounds from -12 to 12 allow cells 3 to 17, which are pivots from 15 to 85. An item too
        // large for the tray gets an inverted range that holds no cell.
        return {glm::ceil((tray.min - bounds.min) / cellSide), glm::floor((tray.max - bounds.max) / cellSide)};
    }

    const Box* TrayAt(int item, Cell cell) const
    {
        for (const Box& tray : items[item].trays) {
            const Box range = Range(item, tray);
            if (cell.x >= range.min.x && cell.y >= range.min.y && cell.x <= range.max.x && cell.y <= range.max.y)
                return &tray;
        }
        return nullptr;
    }

    bool IsFree(int item, Cell cell) const
    {
        const Cell shift = cell - origin;
        return std::ranges::none_of(footprints[item].cells,
                                    [&](Cell c) { return taken.At(c.x + shift.x, c.y + shift.y); });
    }

    void Mark(int item, bool isTaken)
    {
        const Cell shift = at[item] - origin;
        for (Cell cell : footprints[item].cells)
            taken.At(cell.x + shift.x, cell.y + shift.y) = isTaken;
    }

    bool PutInFirstGap(int item, bool byColumns)
    {
        const int slow = byColumns ? 0 : 1, fast = 1 - slow;
        for (const Box& tray : items[item].trays) {
            const Box range = Range(item, tray);
            // A reference, so the cell at which the search stops is the item's place. After a
            // failure the value means nothing, and the layout is dropped.
            Cell& cell = at[item];
            for (cell[slow] = int(range.min[slow]); cell[slow] <= range.max[slow]; ++cell[slow]) {
                for (cell[fast] = int(range.min[fast]); cell[fast] <= range.max[fast]; ++cell[fast]) {
                    if (IsFree(item, cell)) {
                        Mark(item, true);
                        return true;
                    }
                }
            }
        }
        return false;
    }

    Point Middle(int item, Cell cell) const { return Point(cell) * cellSide + footprints[item].bounds.Middle(); }

    /// How hard the other items, and its own mirror images in the tray's walls, push against the item.
    float Pressure(int item, Cell cell, const Box& tray) const
    {
        // The fourth power makes the nearest neighbours count most. Two items of 100 cells have a
        // girth of 10 each: 19 units apart they push with 1, and 39 units apart with only 1/16.
        const auto push = [](float sizes, float distance) { return std::pow(sizes / (distance + 1), 4.f); };
        const auto girth = [&](int of) { return std::sqrt(float(footprints[of].cells.size())); };
        const Point middle = Middle(item, cell);
        float pressure = 0;
        for (int other = 0; other < std::ssize(items); ++other)
            if (other != item)
                pressure += push(girth(item) + girth(other), glm::distance(middle, Middle(other, at[other])));
        // An image in the wall would be twice as far away, with twice the girth in the sum. Both
        // halve out, which leaves the item's own girth over its distance to the wall.
        for (Point toWall : {middle - tray.min, tray.max - middle})
            pressure += push(girth(item), toWall.x) + push(girth(item), toWall.y);
        return pressure;
    }

    void TryMove(int item, Cell cell)
    {
        const Box* tray = TrayAt(item, cell);
        // The tray test must come first: it keeps IsFree's cells on the grid. The item's present
        // cell always lies in a tray, because Pack put it there and only moves that pass this test
        // are made.
        if (tray && Pressure(item, cell, *tray) < Pressure(item, at[item], *TrayAt(item, at[item])) &&
            IsFree(item, cell))
            at[item] = cell;
    }

    const std::vector<ScatterItem>& items;
    Dice& dice;
    std::vector<Footprint> footprints;
    std::vector<Cell> at;
    Cell origin;
    Grid<uint8_t> taken;
};

} // namespace

std::optional<std::vector<ScatterPlace>> Scatter(const std::vector<ScatterItem>& items, unsigned seed,
                                                 const std::vector<Box>& keptClear)
{
    Dice dice(seed);
    for (const auto& [gap, tries] : rounds) {
        for (int attempt = 0; attempt < tries; ++attempt) {
            Layout layout(items, keptClear, gap, dice);
            // The bias runs through 0, 1/6 and so on up to 5/6, then starts again.
            if (layout.Pack(float(attempt % 6) / 6)) {
                layout.Spread();
                return layout.Places();
            }
        }
    }
    return std::nullopt;
}

Point Turned(Point point, float degrees)
{
    // With y down, counter-clockwise means that (1, 0) turned by 90 degrees becomes (0, -1), which
    // is up.
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

} // namespace pack
