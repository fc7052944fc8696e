/*
 * Builds closed surfaces as plain lists of triangles, whose corners run counter-clockwise seen
 * from outside. Most shapes are stacks of rings joined by Skin: Lathe, Petal and Tube close their
 * ends by shrinking rings to a point, while Slab, used by Extrude and Box, fills its flat faces
 * with Cap. All rings of a stack need the same number of points, in the same turning sense.
 * Corners are not shared between triangles, so equal positions are what ties neighbours together.
 */
#include "tools/pack/model/Shapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <map>
#include <random>

namespace pack::model {
namespace {

using glm::vec2;
using glm::vec3;
using Ring = std::vector<vec3>;

constexpr int arcSteps = 4;
constexpr int stepsBetweenTubePoints = 10;
constexpr float quarterTurn = glm::half_pi<float>();

float Cross(vec2 a, vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

vec2 Direction(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

void Add(Shape& shape, vec3 a, vec3 b, vec3 c)
{
    constexpr float smallest = 1e-3f;
    // Rings that shrink to a point or coincide yield triangles with equal corners, which have no
    // area and no normal. Dropping them here lets the callers ignore such cases.
    if (distance(a, b) > smallest && distance(b, c) > smallest && distance(c, a) > smallest)
        shape.push_back({a, b, c});
}

/// Joins each ring to the next.
Shape Skin(const std::vector<Ring>& rings)
{
    Shape shape;
    for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
        // Points are paired by index, so `next` must have at least as many as `ring`. Faces look
        // outwards if the rings turn counter-clockwise as seen from the end they advance to.
        const Ring& ring = rings[row];
        const Ring& next = rings[row + 1];
        for (std::size_t at = 0; at < ring.size(); ++at) {
            const std::size_t beside = (at + 1) % ring.size();
            Add(shape, ring[at], ring[beside], next[beside]);
            Add(shape, ring[at], next[beside], next[at]);
        }
    }
    return shape;
}

/// Fills a counter-clockwise ring by cutting off one corner after another.
Shape Cap(Ring ring)
{
    const auto side = [](vec2 from, vec2 to, vec2 point) { return Cross(to - from, point - from); };
    // A rounded corner can shrink to several points in one place, which would make corners without
    // an angle.
    ring.erase(std::unique(ring.begin(), ring.end(), [](vec3 a, vec3 b) { return distance(a, b) < 1e-3f; }),
               ring.end());
    Shape shape;
    // Each cut removes one corner, so a square gives two triangles. After a cut `at` may be one
    // past the end, and the remainder brings it back to the start.
    for (std::size_t at = 0, refused = 0; ring.size() >= 3; at %= ring.size()) {
        const vec3 a = ring[(at + ring.size() - 1) % ring.size()], b = ring[at], c = ring[(at + 1) % ring.size()];
        // An ear is a left turn with no other corner inside or on its triangle. Points are
        // compared by value, so a second point at the same place as a corner does not block the
        // cut.
        const bool isEar = side(a, b, c) > 0 && std::none_of(ring.begin(), ring.end(), [&](vec3 point) {
                               return point != a && point != b && point != c && side(a, b, point) >= 0 &&
                                      side(b, c, point) >= 0 && side(c, a, point) >= 0;
                           });
        // A ring that crosses itself may have no ear left; it loses a corner all the same.
        if (isEar || refused++ > ring.size()) {
            Add(shape, a, b, c);
            ring.erase(ring.begin() + at);
            refused = 0;
        } else {
            ++at;
        }
    }
    return shape;
}

/// A slab whose outline at each inset is given by `ringAt(inset, z)`.
template <class RingAt>
Shape Slab(float depth, float rounding, RingAt ringAt)
{
    std::vector<Ring> rings;
    for (int step = 0; step <= arcSteps; ++step) {
        // Goes from the side wall to the flat face: with depth 10 and rounding 2, step 0 has inset
        // 0 at z = 3 and the last step inset 2 at z = 5. With rounding 0 the rings coincide, and
        // Add drops the faces between them.
        const vec2 arc = rounding * Direction(quarterTurn * step / arcSteps);
        const float z = depth / 2 - rounding + arc.y;
        // The mirrored ring goes in front and the other at the back, which keeps the stack sorted
        // from the lowest z to the highest.
        rings.insert(rings.begin(), ringAt(rounding - arc.x, -z));
        rings.push_back(ringAt(rounding - arc.x, z));
    }
    Shape shape = Skin(rings);
    for (const auto& [a, b, c] : Cap(rings.back())) {
        // Both flat faces have the same outline, so one filling serves for both. Mirroring turns a
        // triangle inside out, and swapping two corners turns it back.
        const vec3 mirror{1, 1, -1};
        shape.push_back({a, b, c});
        shape.push_back({a * mirror, c * mirror, b * mirror});
    }
    return shape;
}

std::vector<vec3> SmoothCurve(const std::vector<vec3>& points)
{
    // Clamping repeats the first and last points, which gives the end spans the four points they
    // need.
    const auto at = [&](int index) { return points[std::clamp<int>(index, 0, points.size() - 1)]; };
    std::vector<vec3> curve;
    for (int index = 0; index + 1 < std::ssize(points); ++index) {
        const vec3 a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
        // A Catmull-Rom span from b to c, which passes through the given points. It stops short of
        // c, where the next span begins, so three points give 2 * 10 + 1 = 21.
        for (int step = 0; step < stepsBetweenTubePoints; ++step) {
            const float t = float(step) / stepsBetweenTubePoints;
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

} // namespace

Shape Lathe(const std::vector<vec2>& profile, int sides)
{
    std::vector<Ring> rings;
    // A point on the axis makes a ring of equal points, which closes that end. The profile has to
    // run from bottom to top for the faces to look outwards.
    for (vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const vec2 around = point.x * Direction(4 * quarterTurn * side / sides);
            ring.push_back({around.y, point.y, around.x});
        }
    }
    return Skin(rings);
}

Shape Petal(float width, float length, float depth, int sides)
{
    constexpr int rows = 32;
    // Round at the base, widest two thirds of the way up, and blunt at the tip; the edges come forward as a cup.
    const float cup = 0.12f * width;
    std::vector<Ring> rings;
    for (int row = 0; row <= rows; ++row) {
        const float along = float(row) / rows;
        // The sine of a rounded pi is not exactly 0, so the end rows are set to it, which shrinks
        // their rings to a point. The lower limit keeps a negative value out of the fractional
        // power, which would give NaN.
        const float swell =
            row == 0 || row == rows ? 0 : std::max(std::sin(glm::pi<float>() * std::pow(along, 1.45f)), 0.f);
        const float halfWidth = width / 2 * std::pow(swell, 0.75f), halfDepth = depth / 2 * std::sqrt(swell);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const vec2 around = Direction(4 * quarterTurn * side / sides);
            // The cup shifts the edges, where `around.y` is 1 or -1, towards -z and leaves the
            // middle line alone. At width 10 the shift is 1.2 where the petal is widest.
            ring.push_back(
                {halfWidth * around.y, along * length, halfDepth * around.x - cup * swell * around.y * around.y});
        }
    }
    return Skin(rings);
}

Shape Sphere(float radius, int sides)
{
    const int rows = std::max(sides / 2, 2);
    // The poles are written out to lie exactly on the axis, as a rounded cosine would not. With 12
    // sides there are 6 rows, so the rings between lie at -60, -30, 0, 30 and 60 degrees.
    std::vector<vec2> profile{{0, -radius}};
    for (int row = 1; row < rows; ++row)
        profile.push_back(radius * Direction(quarterTurn * (2.f * row / rows - 1)));
    profile.push_back({0, radius});
    return Lathe(profile, sides);
}

Shape Extrude(std::vector<vec2> outline, float depth, float rounding)
{
    // Edges without length, also the one from a repeated first point at the end, would make
    // normalize below divide by 0.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.front() == outline.back())
        outline.pop_back();
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t at = 0; at < count; ++at)
        area += Cross(outline[at], outline[(at + 1) % count]);
    // The sum is twice the signed area, negative for a clockwise outline. Slab, Cap and the inset
    // below all rely on counter-clockwise.
    if (area < 0)
        std::reverse(outline.begin(), outline.end());

    return Slab(depth, std::min(rounding, depth / 2), [&](float inset, float z) {
        Ring ring;
        for (std::size_t at = 0; at < count; ++at) {
            const vec2 in = normalize(outline[at] - outline[(at + count - 1) % count]);
            const vec2 out = normalize(outline[(at + 1) % count] - outline[at]);
            // Moves a corner so that both its edges shift inwards by the inset: edges along (1, 0)
            // and then (0, 1) give (-1, 1), so inset 2 moves it by (-2, 2). The lower limit of 0.5
            // keeps a very sharp corner from shooting far away.
            const vec2 mitre = vec2(-in.y - out.y, in.x + out.x) / std::max(1 + dot(in, out), 0.5f);
            ring.emplace_back(outline[at] + inset * mitre, z);
        }
        return ring;
    });
}

Shape Box(vec3 size, float rounding)
{
    // A larger rounding would make opposite arcs overlap.
    rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
    return Slab(size.z, rounding, [&](float inset, float z) {
        constexpr vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        Ring ring;
        for (int corner = 0; corner < 4; ++corner)
            for (int step = 0; step <= arcSteps; ++step) {
                // The inset shrinks the arc around a fixed centre: a 10 by 10 face with rounding 1
                // has a centre at (4, 4). At full inset a corner's five points meet there, yet the
                // ring keeps its 20 points for Skin.
                const vec2 arc = (rounding - inset) * Direction(quarterTurn * (corner + float(step) / arcSteps));
                ring.emplace_back(corners[corner] * (vec2(size) / 2.f - rounding) + arc, z);
            }
        return ring;
    });
}

Shape Tube(const std::vector<vec3>& points, float radius, int sides)
{
    const std::vector<vec3> curve = SmoothCurve(points);
    // A ring of equal points closes the tube's start with a flat disc; the one after the loop does
    // the same for its end.
    std::vector<Ring> rings{Ring(sides, curve.front())};
    vec3 across{0.3f, 0.1f, 0.9f};
    for (std::size_t at = 0; at < curve.size(); ++at) {
        // The direction runs from the point before to the point after, or from one side only at
        // the ends.
        const vec3 along = normalize(curve[std::min(at + 1, curve.size() - 1)] - curve[at > 0 ? at - 1 : 0]);
        // Carries the last ring's direction on, less its part along the curve, so neighbouring
        // rings stay lined up and the skin does not twist.
        across = normalize(across - along * dot(across, along));
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const vec2 around = radius * Direction(4 * quarterTurn * side / sides);
            ring.push_back(curve[at] + across * around.x + cross(along, across) * around.y);
        }
    }
    rings.emplace_back(sides, curve.back());
    return Skin(rings);
}

std::vector<vec2> RoundCorners(const std::vector<vec2>& points, float rounding)
{
    if (rounding <= 0)
        return points;
    std::vector<vec2> rounded{points.front()};
    for (std::size_t at = 1; at + 1 < points.size(); ++at) {
        const vec2 corner = points[at];
        const auto toward = [&](vec2 other) {
            // A corner takes at most half of an edge, so two corners sharing it cannot overlap:
            // with rounding 4 on an edge of 6, each takes 3.
            return mix(corner, other, std::min(rounding / distance(corner, other), 0.5f));
        };
        const vec2 from = toward(points[at - 1]), to = toward(points[at + 1]);
        for (int step = 0; step <= arcSteps; ++step) {
            const float t = float(step) / arcSteps;
            // A quadratic Bézier curve with the corner as its control point, so the outline bends
            // towards the corner without reaching it.
            rounded.push_back(mix(mix(from, corner, t), mix(corner, to, t), t));
        }
    }
    rounded.push_back(points.back());
    return rounded;
}

void Crumple(Shape& shape, float share)
{
    // The engine starts from its default seed, so the same shape crumples the same way on each
    // run.
    std::minstd_rand random;
    std::map<std::array<float, 3>, float> factors;
    for (Triangle& triangle : shape)
        for (vec3& corner : triangle) {
            const float factor = 1 + share * (2.f * random() / random.max() - 1);
            // The first factor drawn for a position holds for all triangles that meet there, or
            // the surface would tear open. The position is looked up before it is scaled. A share
            // of 0.1 moves corners to between 0.9 and 1.1 times their distance from the origin.
            corner *= factors.try_emplace({corner.x, corner.y, corner.z}, factor).first->second;
        }
}

} // namespace pack::model
