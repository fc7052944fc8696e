/*
 * Builds a mesh for a stroke through points, four vertices to a section. Draw settles units and
 * colours, then calls DrawStroke for the rim at full width and again for the body, which is
 * narrower by the rim and covers its middle. DrawStroke has SectionsAlong cut the line into
 * sections and AddCaps round its ends, then joins neighbouring sections with grid triangles. The
 * mesh is built anew at each draw, so changed points need no notice.
 */
#include "engine/effects/Line.h"

#include "engine/render/Canvas.h"
#include "engine/render/Grid.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

// The count of facets is rounded down: a turn of 90 degrees gets 4 facets of 22.5 degrees, and one
// below 20 gets none.
constexpr float degreesPerFacet = 20;

/// A cut across the stroke.
struct Section {
    Vec3 centre;
    /// The heading, in degrees.
    float angle;
    // The way along the line from its first point, in the units of the points.
    float distance;
    /// Inside a cap: how many radii it lies beyond the end, from -1 to 1.
    float beyond = 0;
};

/// At a corner the sections fan out, which rounds it.
std::vector<Section> SectionsAlong(const std::vector<Vec3>& points)
{
    constexpr float leastStep = 1e-4f;
    std::vector<Section> sections;
    for (const Vec3& point : points) {
        if (sections.empty()) {
            // The angle is a placeholder. The next point kept makes no turn here, so it sets this
            // angle to its own heading.
            sections.push_back({point, 0, 0});
            continue;
        }
        const Section last = sections.back();
        const float step = Distance(point, last.centre);
        // Written as a negation so that a step that is not a number is skipped too, like a
        // repeated point, which has no heading.
        if (!(step > leastStep))
            continue;
        const float angle = AngleOf(point - last.centre);
        const float turn = sections.size() == 1 ? 0 : DeltaAngle(last.angle, angle);
        const int facets = static_cast<int>(std::abs(turn) / degreesPerFacet);
        // A gentle corner keeps one section, set halfway between both headings: from 0 to 10
        // degrees it stands at 5.
        if (facets == 0)
            sections.back().angle = angle - turn / 2;
        // A sharp corner adds sections at the same centre and distance. From 0 to 90 degrees they
        // stand at 22.5, 45, 67.5 and 90.
        for (int facet = 1; facet <= facets; ++facet)
            sections.push_back({last.centre, last.angle + turn * facet / facets, last.distance});
        sections.push_back({point, angle, last.distance + step});
    }
    return sections;
}

void AddCaps(std::vector<Section>& sections)
{
    // Copies, since the insertions below move the elements.
    const Section first = sections.front(), last = sections.back();
    // The sines, about 0.42, 0.77, 0.95 and 1, are the steps outwards. At 1 the section has no
    // width, which closes the cap. Inserting at the front leaves the outermost section first.
    for (const float angle : {25.f, 50.f, 72.f, 90.f}) {
        const float beyond = Direction(angle).y;
        sections.insert(sections.begin(), {first.centre, first.angle, first.distance, -beyond});
        sections.push_back({last.centre, last.angle, last.distance, beyond});
    }
}

} // namespace

REGISTER_COMPONENT(Line);

void Line::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("points", points);
    fields("isWorld", isWorld);
    fields("width", width);
    fields("endWidth", endWidth);
    fields("endColor", endColor);
    fields("hasCaps", hasCaps);
    fields("rim", rim);
    fields("rimColor", rimColor);
    fields("sprite", sprite);
    fields("tileLength", tileLength);
}

void Line::Draw(Painter& painter) const
{
    // World points must not be moved again by the node's matrix.
    if (isWorld)
        painter.matrix = Mat4(1);
    // The colours go into the vertices, so only the fading from above stays with the painter.
    painter.tint = Color().WithAlpha(color.a > 0 ? painter.tint.a / color.a : 0);
    const float unit = isWorld ? 1 / canvasUnitsPerWorldUnit : painter.unit;
    const Color last = endColor.value_or(color);
    if (rim > 0)
        DrawStroke(painter, unit, 0, rimColor * Color().WithAlpha(color.a), rimColor * Color().WithAlpha(last.a));
    DrawStroke(painter, unit, rim, color, last);
}

void Line::DrawStroke(Painter& painter, float unit, float inset, Color from, Color to) const
{
    std::vector<Section> sections = SectionsAlong(points);
    // Fewer than two distinct points leave no length, by which the shares below are divided.
    if (sections.size() < 2)
        return;
    const float length = sections.back().distance;
    if (hasCaps)
        AddCaps(sections);

    // A pixel-wide fringe that fades out keeps the edges smooth.
    const float halfPixel = 0.5f / std::max(painter.PixelsPerUnit(), 1e-3f);
    std::vector<Vertex> vertices;
    for (const Section& section : sections) {
        const float share = section.distance / length;
        // With width 10 and rim 2 the rim's stroke has radius 5 and the body 3, so 2 units of rim
        // show on either side.
        const float radius = (Mix(width, endWidth.value_or(width), share) / 2 - inset) * unit;
        // A point on the unit circle: x runs along the line, y across it. Outside the caps it is
        // (0, 1).
        const Vec2 across(section.beyond, std::sqrt(std::max(0.f, 1 - section.beyond * section.beyond)));
        const float u = tileLength > 0 ? section.distance / (tileLength * unit) : share;
        const Color solid = Mix(from, to, share);
        // Side is -1 or 1. Reach stops at 0, or the edges of a very thin stroke would cross.
        const auto add = [&](float side, float reach, Color shade) {
            const Vec2 offset = Rotated(across * Vec2(1, side), section.angle) * std::max(reach, 0.f);
            vertices.push_back({section.centre + Vec3(offset, 0), {u, (side + 1) / 2}, shade});
        };
        add(-1, radius + halfPixel, solid.WithAlpha(0));
        add(-1, radius - halfPixel, solid);
        add(1, radius - halfPixel, solid);
        add(1, radius + halfPixel, solid.WithAlpha(0));
    }
    // The 4 must match the number of vertices added for each section, and their order from edge to
    // edge.
    painter.Triangles(sprite ? sprite->picture : Picture(), vertices, GridIndices(4, std::ssize(sections)));
}

std::optional<Vec3> Line::DepthPoint() const
{
    if (!isWorld || points.empty())
        return std::nullopt;
    Vec3 sum(0);
    for (const Vec3& point : points)
        sum += point;
    return sum / float(points.size());
}

Bounds Line::LocalBounds() const
{
    Bounds bounds;
    for (const Vec3& point : points)
        bounds = bounds.Including(isWorld ? node->ToLocal(point) : point);
    // The full width is twice the stroke's radius, so the margin is a generous one.
    const Vec3 margin(Vec2(std::max(width, endWidth.value_or(0)) * CanvasUnitAt(node)), 0);
    return {bounds.min - margin, bounds.max + margin};
}

} // namespace engine
