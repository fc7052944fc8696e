/*
 * Turns one shape of an SVG into points by replaying it as a cairo path and reading that path back
 * once cairo has flattened its curves. PointsAlong finds the shape with its ancestors, applies
 * their transforms in order and lets FollowPath feed the shape to cairo. Lines and point lists are
 * first put in the form of path data, so one parser serves them all. Evenly then spaces the points
 * again if asked to. Nothing is painted: cairo serves only for its matrices and its curves.
 */
#include "tools/pack/sheet/SvgPath.h"

#include <algorithm>
#include <cairo.h>
#include <charconv>
#include <cmath>
#include <memory>

namespace pack {
namespace {

// The furthest, in the sheet's units, that a straight step may stray from the curve it stands for.
constexpr double flatness = 1;
/// Curves are followed more closely when the points are to be spaced along them.
constexpr double fineFlatness = 0.05;
constexpr double degree = M_PI / 180;

/// Reads the numbers and letters of an attribute.
struct Scanner {
    // A view only, so the scanned string has to outlive the scanner.
    std::string_view rest;
    const Where& where;

    // Skips separators as well as testing for the end, and the other readers count on that. A plus
    // sign is skipped too, because from_chars refuses one in front of a number.
    bool AtEnd()
    {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,+\t\r\n"), rest.size()));
        return rest.empty();
    }
    bool AtNumber() { return !AtEnd() && (std::isdigit(uint8_t(rest[0])) || rest[0] == '-' || rest[0] == '.'); }
    char Letter()
    {
        if (AtEnd())
            throw SourceError(where, "this shape's data ends too soon");
        const char letter = rest[0];
        rest.remove_prefix(1);
        return letter;
    }
    float Number()
    {
        // Called only to skip separators. If nothing is left, from_chars fails on the empty range
        // and the error below is thrown.
        AtEnd();
        float number = 0;
        // Reading stops at the first character that cannot continue the number, so "10-5" gives 10
        // and then -5, and "1.5.5" gives 1.5 and then .5.
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc())
            throw SourceError(where, "expected a number in this shape's data");
        rest.remove_prefix(stop - rest.data());
        return number;
    }
    // The braces matter: they read x before y, which the arguments of an ordinary call would not
    // promise.
    Point Pair() { return {Number(), Number()}; }
};

void Transform(cairo_t* cairo, const SvgElement& element)
{
    const std::string text = element.Attribute("transform");
    // Each cairo call works inside the space left by the calls before it, so going through the
    // list from left to right nests the transforms as SVG does.
    for (Scanner in{text, element.where}; !in.AtEnd();) {
        std::string name;
        for (char letter; (letter = in.Letter()) != '(';)
            name += letter;
        std::vector<double> n;
        while (in.AtNumber())
            n.push_back(in.Number());
        in.Letter();
        // Counted before the padding with zeros, since a missing number means different things:
        // "translate(5)" moves by 5 and 0, but "scale(2)" scales both axes by 2.
        const size_t count = n.size();
        n.resize(6);
        if (name == "translate") {
            cairo_translate(cairo, n[0], n[1]);
        } else if (name == "scale") {
            cairo_scale(cairo, n[0], n[count > 1 ? 1 : 0]);
        } else if (name == "rotate") {
            // Turns about the point given by the second and third numbers. Without them both are 0
            // and the two moves do nothing.
            cairo_translate(cairo, n[1], n[2]);
            cairo_rotate(cairo, n[0] * degree);
            cairo_translate(cairo, -n[1], -n[2]);
        } else if (name == "matrix") {
            const cairo_matrix_t matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
            cairo_transform(cairo, &matrix);
        } else {
            throw SourceError(element.where, "points cannot be taken through '" + name + "'");
        }
    }
}

void Arc(cairo_t* cairo, Point from, Point to, Point radii, float tilt, bool isLarge, bool sweeps)
{
    // A zero radius would make the scaling below impossible to invert, and equal ends would make
    // `half` zero, by which the offset is divided.
    if (radii.x == 0 || radii.y == 0 || from == to)
        return cairo_line_to(cairo, to.x, to.y);
    // In a space where the ellipse is a circle and the chord's middle is the origin.
    cairo_save(cairo);
    cairo_translate(cairo, (from.x + to.x) / 2, (from.y + to.y) / 2);
    cairo_rotate(cairo, tilt * degree);
    cairo_scale(cairo, std::abs(radii.x), std::abs(radii.y));
    double x = 0, y = 0;
    // The current point is the arc's start. As the origin is the middle of the chord, the end is
    // simply (-x, -y).
    cairo_get_current_point(cairo, &x, &y);
    // The scaling made the ellipse a circle of radius 1. Radii too small to span the chord grow
    // just enough: a radius of 3 over a chord of 10 gives a half and a radius of 5/3, with the
    // centre on the chord.
    const double half = std::hypot(x, y), radius = std::max(half, 1.0);
    // Two circles pass through both ends, and the flags choose one. From (1, 0) to (0, 1) with
    // radii of 1, x is 0.5, y is -0.5 and the offset is 1 for a short sweeping arc, which puts the
    // centre at (-0.5, -0.5) from the chord's middle, so at (0, 0).
    const double offset = std::sqrt(radius * radius - half * half) / half * (isLarge != sweeps ? 1 : -1);
    const double cx = y * offset, cy = -x * offset;
    (sweeps ? cairo_arc : cairo_arc_negative)(cairo, cx, cy, radius, std::atan2(y - cy, x - cx),
                                              std::atan2(-y - cy, -x - cx));
    // Only the matrix goes back. Cairo keeps path points already transformed, so the arc stays as
    // it was drawn.
    cairo_restore(cairo);
}

void FollowPath(cairo_t* cairo, Scanner in)
{
    Point at{0}, start{0}, control{0};
    // Starting as a move lets the bare numbers of a `points` attribute be read as path data: the
    // first pair moves and the rest draw lines.
    for (char command = 'M', previous = 0; !in.AtEnd();) {
        // A number in place of a letter repeats the last command. After a close a letter is
        // demanded, because closing consumes nothing and repeating it would never end.
        if (!in.AtNumber() || previous == 'Z')
            command = in.Letter();
        const char kind = char(std::toupper(command));
        // Capital letters give absolute coordinates, small ones are relative to the current point.
        // `from` keeps that point for the curves that need it after `at` has moved on.
        const Point base = kind == command ? Point(0) : at, from = at;
        // The smooth commands reflect the last control point through the current one: at (10, 0)
        // with a control of (8, 3) the result is (12, -3). After a command of another family the
        // current point itself serves.
        const auto mirrored = [&](std::string_view after) {
            return after.find(previous) != after.npos ? 2.f * at - control : at;
        };
        if (kind == 'M') {
            start = at = base + in.Pair();
            cairo_move_to(cairo, at.x, at.y);
            // Further pairs after a move are lines, relative if the move was.
            command = kind == command ? 'L' : 'l';
        } else if (kind == 'L' || kind == 'H' || kind == 'V') {
            // The braces read x before y, and H and V read a single number: "h5" from (2, 3) leads
            // to (7, 3).
            at = {kind == 'V' ? at.x : base.x + in.Number(), kind == 'H' ? at.y : base.y + in.Number()};
            cairo_line_to(cairo, at.x, at.y);
        } else if (kind == 'C' || kind == 'S') {
            const Point first = kind == 'C' ? base + in.Pair() : mirrored("CS");
            control = base + in.Pair();
            at = base + in.Pair();
            cairo_curve_to(cairo, first.x, first.y, control.x, control.y, at.x, at.y);
        } else if (kind == 'Q' || kind == 'T') {
            control = kind == 'Q' ? base + in.Pair() : mirrored("QT");
            at = base + in.Pair();
            // Cairo has only cubic curves. A quadratic one becomes the same curve with both
            // controls two thirds of the way to its own: 0, 3, 6 turns into 0, 2, 4, 6.
            const Point first = glm::mix(from, control, 2 / 3.f), second = glm::mix(at, control, 2 / 3.f);
            cairo_curve_to(cairo, first.x, first.y, second.x, second.y, at.x, at.y);
        } else if (kind == 'A') {
            const Point radii = in.Pair();
            const float tilt = in.Number();
            // The flags are read as single characters because they may be written without
            // separators: "0110 5" means 0, 1 and then the pair 10, 5.
            const bool isLarge = in.Letter() == '1', sweeps = in.Letter() == '1';
            at = base + in.Pair();
            Arc(cairo, from, at, radii, tilt, isLarge, sweeps);
        } else if (kind == 'Z') {
            // A relative command after the close counts from the start of the closed part.
            at = start;
            cairo_close_path(cairo);
        } else {
            throw SourceError(in.where, std::string("unknown path command '") + command + "'");
        }
        previous = kind;
    }
}

std::string PathDataOf(const SvgElement& shape)
{
    const auto number = [&](const char* name) {
        // SVG takes an absent end coordinate as 0, so a line with only x2="7" becomes "M 0 0 7 0".
        return " " + (shape.attributes.contains(name) ? shape.Attribute(name) : "0");
    };
    if (shape.tag == "line")
        return "M" + number("x1") + number("y1") + number("x2") + number("y2");
    return shape.Attribute(shape.tag == "path" ? "d" : "points");
}

/// Points the same distance apart along a polyline, which a closed one returns to its start.
Polygon Evenly(const Polygon& line, float spacing, bool isClosed)
{
    // Holds the distance from the start to each point of the line. The line needs at least two
    // points, which the caller checks.
    std::vector<float> lengths{0};
    for (size_t i = 1; i < line.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(line[i - 1], line[i]));
    const float length = lengths.back();
    // Rounded to whole steps and never below one: a length of 10 at a spacing of 3 gives 3 steps
    // of 3.33.
    const int steps = std::max(1, int(std::lround(length / spacing)));
    Polygon points;
    size_t segment = 1;
    // Three steps give four points on an open line but three on a closed one, whose last would
    // repeat the first.
    for (int step = 0; step <= steps - (isClosed ? 1 : 0); ++step) {
        const float along = length * float(step) / float(steps);
        // `along` only grows, so the search goes on from the segment of the step before. The last
        // segment is never passed, even if rounding carries `along` beyond its end.
        while (segment + 1 < line.size() && lengths[segment] < along)
            ++segment;
        const float span = lengths[segment] - lengths[segment - 1];
        const float share = span > 0 ? std::clamp((along - lengths[segment - 1]) / span, 0.f, 1.f) : 0;
        points.push_back(glm::mix(line[segment - 1], line[segment], share));
    }
    return points;
}

} // namespace

Polygon PointsAlong(const Svg& svg, const std::string& id, const Where& askedAt, float spacing)
{
    const std::vector<const SvgElement*> ancestry = svg.Ancestry(id);
    const std::string data = ancestry.empty() ? "" : PathDataOf(*ancestry.back());
    if (data.empty())
        throw SourceError(askedAt, "the sheet has no path, polygon, polyline or line with the id '" + id + "'");

    // Cairo needs a surface to make a context, so the smallest one does. The shared pointers free
    // the cairo objects even when parsing throws.
    const std::shared_ptr<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1),
                                                   cairo_surface_destroy);
    const std::shared_ptr<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_set_tolerance(cairo.get(), spacing > 0 ? fineFlatness : flatness);
    for (const SvgElement* element : ancestry)
        Transform(cairo.get(), *element);
    FollowPath(cairo.get(), {data, ancestry.back()->where});
    // Cairo hands a path back through the inverse of the current matrix. Without this reset the
    // copy would undo the transforms and give the shape's own coordinates.
    cairo_identity_matrix(cairo.get());

    const std::shared_ptr<cairo_path_t> path(cairo_copy_path_flat(cairo.get()), cairo_path_destroy);
    Polygon points;
    const auto isNear = [](Point a, Point b) { return glm::distance(a, b) < 0.1f; };
    bool closes = false;
    // Each entry is a header followed by its points, and the header's length counts both. In a
    // flattened path moves and lines have one point and a close has none.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        if (path->data[i].header.type == CAIRO_PATH_CLOSE_PATH)
            closes = true;
        else if (const Point point(path->data[i + 1].point.x, path->data[i + 1].point.y);
                 points.empty() || !isNear(point, points.back()))
            points.push_back(point);
    // The start is repeated for now so that the closing side counts towards the length that Evenly
    // divides.
    if (closes && !points.empty() && !isNear(points.front(), points.back()))
        points.push_back(points.front());
    // A path whose ends meet counts as closed even without a close command.
    const bool isClosed = points.size() > 2 && isNear(points.front(), points.back());
    if (spacing > 0 && points.size() > 1)
        return Evenly(points, spacing, isClosed);
    if (isClosed)
        points.pop_back();
    return points;
}

} // namespace pack
