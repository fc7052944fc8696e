/*
 * Finds polygons around what a picture shows, in the sheet's coordinates. TraceOutline follows the
 * silhouette at half coverage, sorts the contours by area and simplifies those worth keeping.
 * InkHull is coarser and goes by any alpha above zero, so it also encloses faint shadows that the
 * silhouette ignores.
 */
#include "tools/pack/sheet/Outline.h"

#include "tools/pack/sheet/Mask.h"

#include <algorithm>

namespace pack {
namespace {

/// An island smaller than this share of the largest is a speck.
constexpr float speckShare = 0.01f;
/// Texels kept around the ink for filtering.
constexpr float hullMargin = 4;

/// Walks the texel edges around the shape whose top-left texel is `start`, marking the top edges that it passes.
Polygon Walk(const Mask& mask, glm::ivec2 start, Grid<uint8_t>& walked)
{
    Polygon points;
    glm::ivec2 texel = start, heading{1, 0};
    const auto cover = [&](glm::ivec2 at) { return mask.OrZero(at.x, at.y); };
    do {
        // The shape lies to the right of the heading and empty space to the left, so outer edges
        // run clockwise on the screen and get a positive area.
        const glm::ivec2 outward{heading.y, -heading.x};
        if (heading.x == 1)
            walked.At(texel.x, texel.y) = true;
        const float own = cover(texel), beyond = cover(texel + outward);
        // Places the point where coverage crosses 0.5. From 1 to 0 that is half a texel out, on
        // the border itself. Own is above 0.5 and beyond is not, so the divisor is positive.
        points.push_back(Point(texel) + 0.5f + Point(outward) * ((own - 0.5f) / (own - beyond)));
        // Testing straight ahead first means that texels touching only at a corner are not joined.
        if (cover(texel + heading) <= 0.5f) {
            heading = -outward;
        } else if (cover(texel + heading + outward) > 0.5f) {
            texel += heading + outward;
            heading = outward;
        } else {
            texel += heading;
        }
    } while (texel != start || heading.x != 1);
    return points;
}

std::vector<Polygon> OuterContours(const Mask& mask)
{
    std::vector<Polygon> contours;
    Grid<uint8_t> walked(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.At(x, y) > 0.5f && mask.OrZero(x, y - 1) <= 0.5f && !walked.At(x, y))
                if (Polygon contour = Walk(mask, {x, y}, walked); SignedArea(contour) > 0)
                    contours.push_back(std::move(contour));
    std::ranges::stable_sort(contours, std::greater(), SignedArea);
    return contours;
}

} // namespace

std::vector<Polygon> TraceOutline(const Picture& picture, float tolerance)
{
    if (picture.IsOpaque())
        return {picture.area.Corners()};
    std::vector<Polygon> outline;
    for (Polygon& contour : OuterContours(Silhouette(picture.texels))) {
        for (Point& point : contour)
            point = picture.ToSheet(point);
        const float area = SignedArea(contour);
        // Contours come largest first, so all that follow are specks as well.
        if (!outline.empty() && area < SignedArea(outline[0]) * speckShare)
            break;
        // Leaves out islands inside the hole of a larger shape. One point is enough to test, as
        // contours do not cross.
        if (std::ranges::any_of(outline, [&](const Polygon& larger) { return IsInside(contour[0], larger); }))
            continue;
        // A thin shape needs a finer line, or its sides would cross.
        const float halfThickness = area / Perimeter(contour);
        // A strip of 100 by 2 has an area of 200 and a perimeter of 204, so its tolerance is at
        // most about 0.49.
        if (Polygon simple = Simplified(contour, std::min(tolerance, halfThickness / 2)); simple.size() >= 3)
            outline.push_back(std::move(simple));
    }
    return outline;
}

Polygon InkHull(const Picture& picture)
{
    const Grid<Texel>& texels = picture.texels;
    // The bounds of the ink along the two diagonals, x + y and x - y.
    const float far = float(texels.width + texels.height);
    // Starts inside out, so that the first ink sets all four bounds. Without ink it stays empty
    // and the full rectangle is returned.
    Box ink{Point(far), Point(-far)};
    for (int y = 0; y < texels.height; ++y) {
        int first = 0, last = texels.width - 1;
        while (first <= last && texels.At(first, y).a == 0)
            ++first;
        while (last > first && texels.At(last, y).a == 0)
            --last;
        // Takes the outer corners of the end texels. For a lone texel at (3, 2), x + y runs from 5
        // to 7 and x - y from 0 to 2.
        if (first <= last)
            ink = ink.Joined({Point(first + y, first - y - 1), Point(last + y + 2, last - y + 1)});
    }
    Polygon hull = Box{{0, 0}, Point(texels.width, texels.height)}.Corners();
    if (!ink.IsEmpty()) {
        ink = ink.Grown(hullMargin);
        // Each cut takes off one corner and adds at most one point, which turns four points into
        // eight at most.
        hull = Clipped(Clipped(hull, {1, 1}, ink.max.x), {-1, -1}, -ink.min.x);
        hull = Clipped(Clipped(hull, {1, -1}, ink.max.y), {-1, 1}, -ink.min.y);
    }
    for (Point& point : hull)
        point = picture.ToSheet(point);
    return hull;
}

} // namespace pack
