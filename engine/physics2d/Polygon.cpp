/*
 * Breaks any outline into convex polygons. ConvexParts drops useless corners, cuts the outline
 * into loops that do not cross themselves, turns each loop counter-clockwise, clips it into
 * triangles and joins neighbouring triangles while the result stays convex and small enough.
 * Corners are compared exactly throughout, which works because each stage copies corners and never
 * recomputes them once the loops are cut.
 */
#include "engine/physics2d/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

/// Detail smaller than this share of an outline's extent is rounding noise.
constexpr float relativeTolerance = 1e-5f;

float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return Cross(b - a, c - b);
}

// Measured from the first corner only, which gives at least half the true width and is enough to
// scale a tolerance. An empty outline gives 0.
float Extent(const Polygon& outline)
{
    float extent = 0;
    for (Vec2 corner : outline)
        extent = std::max(extent, glm::distance(corner, outline.front()));
    return extent;
}

std::optional<Vec2> Crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    const float sideOfA = Turn(c, d, a);
    const float sideOfB = Turn(c, d, b);
    // Both products must be negative, so sides that merely touch do not cross. With sides of 2 and
    // -6, the crossing lies 2 / 8, a quarter of the way from `a` to `b`.
    if (sideOfA * sideOfB < 0 && Turn(a, b, c) * Turn(a, b, d) < 0)
        return glm::mix(a, b, sideOfA / (sideOfA - sideOfB));
    return std::nullopt;
}

/// Where the sides that start at corners `i` and `j` part the outline into two areas, if they do.
std::optional<Vec2> Waist(const Polygon& outline, size_t i, size_t j)
{
    if (outline[i] != outline[j])
        return Crossing(outline[i], outline[i + 1], outline[j], outline[(j + 1) % outline.size()]);
    // A loop that runs the other way is a hole, reached through a slit.
    const float loopArea = SignedArea(std::span(outline).subspan(i, j - i));
    // In a square of area 16 with a hole of -1, the loop has -1 and the rest 16. The product is
    // negative, so the slit stays uncut.
    return loopArea * (SignedArea(outline) - loopArea) > 0 ? std::optional(outline[i]) : std::nullopt;
}

/// Cuts the outline wherever it crosses or touches itself.
void CollectLoops(Polygon outline, std::vector<Polygon>& loops)
{
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        // Neighbouring sides share a corner and are skipped, and so are the first and the last,
        // which meet where the outline closes.
        for (size_t j = i + 2; j < count - (i == 0); ++j) {
            const auto waist = Waist(outline, i, j);
            if (!waist)
                continue;
            // The bow (0,0), (2,2), (2,0), (0,2) crosses at (1,1) and gives the loop (2,2), (2,0),
            // (1,1) and the rest (0,0), (1,1), (0,2). The loop must be copied before the outline
            // is overwritten. Both have fewer corners than before, so the recursion ends.
            Polygon loop(outline.begin() + i + 1, outline.begin() + j + 1);
            loop.push_back(*waist);
            outline[i + 1] = *waist;
            outline.erase(outline.begin() + i + 2, outline.begin() + j + 1);
            CollectLoops(std::move(loop), loops);
            CollectLoops(std::move(outline), loops);
            return;
        }
    }
    loops.push_back(std::move(outline));
}

bool IsEar(const Polygon& loop, Vec2 a, Vec2 b, Vec2 c)
{
    // Corners are told apart by value, since a slit repeats some, and a repeat of the ear's own
    // corner must not block it.
    return Turn(a, b, c) > 0 && std::none_of(loop.begin(), loop.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

/// Clips the ear with the shortest cut first, which avoids slivers.
std::vector<Polygon> Triangulate(Polygon loop)
{
    std::vector<Polygon> triangles;
    while (loop.size() >= 3) {
        const size_t count = loop.size();
        std::optional<size_t> tip;
        float shortestCut = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < count; ++i) {
            const Vec2 before = loop[(i + count - 1) % count];
            const Vec2 after = loop[(i + 1) % count];
            const float cut = glm::distance(before, after);
            if (cut < shortestCut && IsEar(loop, before, loop[i], after)) {
                shortestCut = cut;
                tip = i;
            }
        }
        if (!tip)
            break;
        triangles.push_back({loop[(*tip + count - 1) % count], loop[*tip], loop[(*tip + 1) % count]});
        loop.erase(loop.begin() + *tip);
    }
    return triangles;
}

/// The union of two convex polygons that share a side, if it is convex too.
std::optional<Polygon> Joined(const Polygon& a, const Polygon& b)
{
    const size_t n = a.size();
    const size_t m = b.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < m; ++j) {
            if (a[i] != b[(j + 1) % m] || a[(i + 1) % n] != b[j])
                continue;
            // At both ends of the shared side the new corner must not turn right. A straight one
            // is allowed.
            if (Turn(a[(i + n - 1) % n], a[i], b[(j + 2) % m]) < 0 ||
                Turn(b[(j + m - 1) % m], b[j], a[(i + 2) % n]) < 0)
                return std::nullopt;
            // Each polygon leaves out one end of the shared side and the other supplies it, so two
            // triangles give 3 + 3 - 2 = 4 corners.
            Polygon joined;
            for (size_t k = 1; k < n; ++k)
                joined.push_back(a[(i + k) % n]);
            for (size_t k = 1; k < m; ++k)
                joined.push_back(b[(j + k) % m]);
            return joined;
        }
    }
    return std::nullopt;
}

void JoinNeighbours(std::vector<Polygon>& parts, size_t maxCorners)
{
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (auto joined = Joined(parts[i], parts[j]); joined && joined->size() <= maxCorners) {
                parts[i] = std::move(*joined);
                parts.erase(parts.begin() + j);
                j = i; // The larger part may now border on ones already passed.
            }
        }
    }
}

} // namespace

float SignedArea(std::span<const Vec2> outline)
{
    float doubled = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        doubled += Turn(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

Polygon Simplified(std::span<const Vec2> outline, float tolerance)
{
    Polygon corners(outline.begin(), outline.end());
    std::erase_if(corners, [](Vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    // `kept` counts the corners passed in a row. A removal changes its neighbours' lines, so the
    // count restarts, and the loop ends after one full round without any.
    for (size_t i = 0, kept = 0; corners.size() >= 3 && kept < corners.size(); i %= corners.size()) {
        const Vec2 before = corners[(i + corners.size() - 1) % corners.size()];
        const Vec2 after = corners[(i + 1) % corners.size()];
        // The turn is the corner's distance from the line times the length between its neighbours.
        // Multiplying the tolerance avoids a division by zero when the neighbours coincide.
        if (std::abs(Turn(before, corners[i], after)) <= tolerance * glm::distance(before, after)) {
            corners.erase(corners.begin() + i);
            kept = 0;
        } else {
            ++i;
            ++kept;
        }
    }
    return corners;
}

std::vector<Polygon> ConvexParts(std::span<const Vec2> outline, size_t maxCorners)
{
    // Repeated corners must go before the cutting, which would take two equal ones for a place
    // where the outline touches itself.
    const Polygon finite = Simplified(outline, 0);
    const float tolerance = Extent(finite) * relativeTolerance;
    std::vector<Polygon> loops;
    CollectLoops(finite, loops);

    std::vector<Polygon> parts;
    for (Polygon& loop : loops) {
        // Cutting can leave clockwise loops, such as one half of a bow, and IsEar accepts only
        // left turns.
        if (SignedArea(loop) < 0)
            std::reverse(loop.begin(), loop.end());
        std::vector<Polygon> pieces = Triangulate(Simplified(loop, tolerance));
        JoinNeighbours(pieces, maxCorners);
        parts.insert(parts.end(), pieces.begin(), pieces.end());
    }
    return parts;
}

} // namespace engine
