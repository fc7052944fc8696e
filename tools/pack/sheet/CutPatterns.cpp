/*
 * Cuts a box or a picture into pieces, each an outline with a pivot: plain tiles, jigsaw pieces or
 * irregular shards. Jigsaw pieces start from the tiles and replace inner sides with tabs, and each
 * such side is made once and shared by both neighbours. Shards are the regions nearest to a set of
 * sites spread over the visible part of the picture, with kinks added to their sides. Randomness
 * comes from a seeded dice, so the order of its draws shapes the result.
 */
#include "tools/pack/sheet/CutPatterns.h"

#include "tools/pack/common/Dice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pack {
namespace {

constexpr int curveSteps = 14;
constexpr int relaxations = 4;
constexpr int samplesPerSide = 96;

/// Half of a tab as three cubic curves, from its shoulder over the neck to its crown. x runs along the side from the
/// tab's middle and y out of it, both in shares of the cell's shorter side.
const std::array<Point, 10> halfTab{{{-0.42f, 0},
                                     {-0.30f, -0.005f},
                                     {-0.19f, -0.04f},
                                     {-0.115f, -0.025f},
                                     {-0.045f, -0.01f},
                                     {-0.06f, 0.04f},
                                     {-0.10f, 0.085f},
                                     {-0.165f, 0.16f},
                                     {-0.105f, 0.25f},
                                     {0, 0.25f}}};

// Each curve leaves out its last point, which is the first of the next. Three curves of 14 points,
// the crown and the mirrored half make 85 points, with none doubled.
Polygon TabProfile()
{
    Polygon profile;
    for (size_t first = 0; first + 3 < halfTab.size(); first += 3) {
        for (int step = 0; step < curveSteps; ++step) {
            const float t = float(step) / curveSteps, u = 1 - t;
            const Point* p = &halfTab[first];
            profile.push_back(u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3]);
        }
    }
    const Polygon half = profile;
    profile.push_back(halfTab.back());
    for (auto point = half.rbegin(); point != half.rend(); ++point)
        profile.emplace_back(-point->x, point->y);
    return profile;
}

/// The points between two corners of a cell, with a tab to one side.
Polygon TabbedSide(Point from, Point to, float unit, float side, Dice& dice)
{
    // For a side running right along the top, `out` points up, away from the cell. A `side` of -1
    // turns the tab into a socket.
    const Point along = glm::normalize(to - from), out = Point(along.y, -along.x) * side;
    // The shoulders lie 0.42 units from the middle and the shift adds at most 0.05, so the tab
    // stays clear of the corners, which are half a unit away or more.
    const Point middle = (from + to) / 2.f + along * unit * dice.Between(-0.05f, 0.05f);
    const float lean = dice.Between(-0.15f, 0.15f), height = dice.Between(0.92f, 1.06f);
    Polygon points = TabProfile();
    for (Point& point : points)
        point = middle + (along * (point.x + lean * point.y) + out * point.y * height) * unit;
    return points;
}

// Takes a fixed grid of points, whatever the picture's size, and keeps those with enough alpha.
// They come row by row, which ShardPattern relies on to spread its first sites.
Polygon InkSamples(const Picture& picture)
{
    const Grid<Texel>& texels = picture.texels;
    Polygon samples;
    for (int row = 0; row < samplesPerSide; ++row) {
        for (int column = 0; column < samplesPerSide; ++column) {
            const Point at = (Point(column, row) + 0.5f) / float(samplesPerSide) * Point(texels.width, texels.height);
            if (texels.At(int(at.x), int(at.y)).a > 64)
                samples.push_back(picture.ToSheet(at));
        }
    }
    return samples;
}

/// Moves every site to the middle of the samples that are nearest to it.
void Relax(Polygon& sites, const Polygon& samples)
{
    Polygon sums(sites.size(), Point(0));
    std::vector<float> counts(sites.size());
    for (Point sample : samples) {
        const auto nearest =
            std::ranges::min_element(sites, {}, [&](Point site) { return glm::distance(site, sample); }) -
            sites.begin();
        sums[nearest] += sample;
        ++counts[nearest];
    }
    // A site that is nearest to no sample stays where it is, which also avoids dividing by zero.
    for (size_t i = 0; i < sites.size(); ++i)
        if (counts[i] > 0)
            sites[i] = sums[i] / counts[i];
}

/// Puts kinks into a polygon's sides. They depend on the place alone, so that neighbours still fit.
Polygon Cracked(const Polygon& cell, float unit)
{
    Polygon cracked;
    for (size_t i = 0; i < cell.size(); ++i) {
        const Point from = cell[i], to = cell[(i + 1) % cell.size()];
        // A side as long as the unit gets 4 steps and so 3 kinks, while one shorter than 0.3 units
        // stays straight. Corners are never moved.
        const int steps = 1 + int(glm::distance(from, to) / (unit * 0.3f));
        cracked.push_back(from);
        for (int step = 1; step < steps; ++step) {
            const Point at = glm::mix(from, to, float(step) / float(steps)), phase = at / unit;
            const Point push(std::sin(phase.x * 23 + phase.y * 41), std::sin(phase.x * 37 - phase.y * 29));
            cracked.push_back(at + push * unit * 0.05f);
        }
    }
    return cracked;
}

} // namespace

Pattern TilePattern(const Box& box, int columns, int rows)
{
    const auto corner = [&](int column, int row) {
        // Neighbours compute a shared corner from the same column and row, so rounding opens no
        // gap: 100 units in 3 columns are cut at 0, 33, 67 and 100.
        return glm::round(box.min + box.Size() * Point(column, row) / Point(columns, rows));
    };
    Pattern pattern;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Box cell{corner(column, row), corner(column + 1, row + 1)};
            pattern.push_back({cell.Corners(), cell.Middle()});
        }
    }
    return pattern;
}

Pattern JigsawPattern(const Box& box, int columns, int rows, unsigned seed)
{
    Dice dice(seed);
    const Pattern cells = TilePattern(box, columns, rows);
    const float unit = std::min(box.Size().x / float(columns), box.Size().y / float(rows));
    // The sides of each cell, clockwise from the top, without their corners.
    std::vector<std::array<Polygon, 4>> sides(cells.size());
    // Called only for the right (1) and bottom (2) sides, so `side + 1` stays within the four
    // corners. One side in five or so bulges the other way.
    const auto interlock = [&](int cell, int side, int neighbour, bool bulges) {
        const Polygon& corners = cells[cell].edge;
        const bool isOdd = dice.Below(5) == 0;
        const Polygon& own = sides[cell][side] =
            TabbedSide(corners[side], corners[side + 1], unit, bulges != isOdd ? 1 : -1, dice);
        // The neighbour has the same points on its opposite side, reversed because it walks its
        // own outline clockwise too.
        sides[neighbour][(side + 2) % 4].assign(own.rbegin(), own.rend());
    };

    Pattern pattern;
    // By the time a cell's edge is put together, the cells to its left and above have filled in
    // its other two sides. Sides on the border stay empty and come out straight.
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int column = cell % columns, row = cell / columns;
        // Apart from the odd ones, even cells have tabs to the left and right and sockets above
        // and below, and the other cells have the reverse.
        const bool isEven = (column + row) % 2 == 0;
        if (column + 1 < columns)
            interlock(cell, 1, cell + 1, isEven);
        if (row + 1 < rows)
            interlock(cell, 2, cell + columns, !isEven);
        Polygon edge;
        for (int side = 0; side < 4; ++side) {
            edge.push_back(cells[cell].edge[side]);
            edge.insert(edge.end(), sides[cell][side].begin(), sides[cell][side].end());
        }
        pattern.push_back({edge, cells[cell].pivot});
    }
    return pattern;
}

Pattern ShardPattern(const Picture& picture, int count, unsigned seed)
{
    // With fewer visible samples than shards there is no pattern at all. Otherwise the stride
    // below is at least 1.
    const Polygon samples = InkSamples(picture);
    if (std::ssize(samples) < count)
        return {};
    Dice dice(seed);
    Polygon sites;
    const int stride = int(samples.size()) / count;
    // One site from each stretch of samples: 4000 samples for 10 shards give stretches of 400.
    for (int i = 0; i < count; ++i)
        sites.push_back(samples[i * stride + dice.Below(stride)]);
    for (int i = 0; i < relaxations; ++i)
        Relax(sites, samples);

    const Point size = picture.area.Size();
    // The side of a square as large as an average shard. For a picture of 960 by 960 and a stride
    // of 400 it is 200. The sort uses it as the height of a row, so shards run from top to bottom
    // and left to right within a row.
    const float unit = std::sqrt(size.x * size.y * float(stride)) / samplesPerSide;
    std::ranges::sort(sites, {},
                      [&](Point site) { return std::pair(int((site.y - picture.area.min.y) / unit), site.x); });
    Pattern pattern;
    for (Point site : sites) {
        // The margin keeps the kinks in the outer sides, at most 0.05 units along each axis, from
        // cutting into the picture.
        Polygon cell = picture.area.Grown(unit / 4).Corners();
        for (Point other : sites)
            if (other != site)
                cell = Clipped(cell, other - site, glm::dot(other - site, (other + site) / 2.f));
        pattern.push_back({Cracked(cell, unit), glm::round(site)});
    }
    return pattern;
}

} // namespace pack
