/*
 * Measures and reshapes polygons: bounds, area, perimeter, point tests, simplification, hulls and
 * cuts by a line. Polygons are closed implicitly, the last point joining the first, so callers
 * never repeat a point. As y runs down in a sheet, a positive area means clockwise on the screen,
 * and ConvexHull produces that order.
 */
#include "tools/pack/sheet/Geometry.h"

#include <algorithm>
#include <span>

namespace pack {
namespace {

float Cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

float DistanceToSegment(Point point, Point from, Point to)
{
    const Point along = to - from;
    // The lower bound avoids dividing by zero when both ends coincide, as they do in the first
    // call from Simplified. The result is then the distance to that point.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f);
    return glm::distance(point, from + along * std::clamp(share, 0.f, 1.f));
}

/// Appends what is kept of the line, without its last point.
void SimplifyLine(std::span<const Point> line, float tolerance, Polygon& kept)
{
    size_t farthest = 0;
    float distance = tolerance;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        if (const float own = DistanceToSegment(line[i], line.front(), line.back()); own > distance) {
            distance = own;
            farthest = i;
        }
    }
    // The search starts at index 1, so zero means that no inner point lies farther off than the
    // tolerance.
    if (farthest == 0) {
        kept.push_back(line.front());
        return;
    }
    // Both halves contain the farthest point. The first half leaves out its last point and the
    // second begins with it, so it is kept once.
    SimplifyLine(line.first(farthest + 1), tolerance, kept);
    SimplifyLine(line.subspan(farthest), tolerance, kept);
}

} // namespace

Box BoundsOf(const Polygon& points)
{
    // Starting from the first point keeps the origin out of the bounds.
    Box bounds = points.empty() ? Box{} : Box{points[0], points[0]};
    for (Point point : points)
        bounds = bounds.Joined({point, point});
    return bounds;
}

float SignedArea(const Polygon& polygon)
{
    float twice = 0;
    for (size_t i = 2; i < polygon.size(); ++i)
        twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return twice / 2;
}

float Perimeter(const Polygon& polygon)
{
    float length = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        length += glm::distance(polygon[i], polygon[(i + 1) % polygon.size()]);
    return length;
}

bool IsInside(Point point, const Polygon& polygon)
{
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Counts the edges crossed to the right of the point. Comparing with > on both ends counts
        // a shared corner once and rules out level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Polygon Simplified(const Polygon& polygon, float tolerance)
{
    if (polygon.size() < 4)
        return polygon;
    // The first point always stays, so begin at one that is surely a corner.
    Polygon loop = polygon;
    const Point middle = BoundsOf(loop).Middle();
    std::ranges::rotate(loop, std::ranges::max_element(loop, {}, [&](Point p) { return glm::distance(p, middle); }));
    // Repeating the first point closes the loop for SimplifyLine, which leaves that last point out
    // again. Under a large tolerance fewer than three points can remain.
    loop.push_back(loop.front());
    Polygon kept;
    SimplifyLine(loop, tolerance, kept);
    return kept;
}

Polygon ConvexHull(Polygon points)
{
    if (points.size() < 3)
        return points;
    std::ranges::sort(points, {}, [](Point p) { return std::pair(p.x, p.y); });
    Polygon hull;
    for (int side = 0; side < 2; ++side) {
        const size_t start = hull.size();
        for (Point point : points) {
            // Drops points that turn the wrong way, lie on a straight line or repeat. The start
            // index protects the side that is already finished.
            while (hull.size() >= start + 2 && Cross(hull.back() - hull.end()[-2], point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of one side is the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Polygon Clipped(const Polygon& convex, Point normal, float limit)
{
    Polygon kept;
    for (size_t i = 0; i < convex.size(); ++i) {
        const Point a = convex[i], b = convex[(i + 1) % convex.size()];
        const float beyondA = glm::dot(a, normal) - limit, beyondB = glm::dot(b, normal) - limit;
        if (beyondA <= 0)
            kept.push_back(a);
        // With a 3 beyond the limit and b 1 short of it, the cut lies 3/4 of the way to b. A point
        // exactly on the limit gives a product of zero and is not added twice.
        if (beyondA * beyondB < 0)
            kept.push_back(glm::mix(a, b, beyondA / (beyondA - beyondB)));
    }
    return kept;
}

} // namespace pack
