/*
 * Turns a collider's shape fields into convex parts in the world and answers queries on them. The
 * work is lazy and cached in two stages: ShapeVersion rebuilds the local parts when a field
 * differs from the remembered shape, and Place maps them into the world when the node's pose has
 * changed. Code must therefore go through Parts() or Bounds() before it reads worldParts. Enabling
 * and disabling only enter and leave the world's roster, whereas destruction ends the contacts.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics/Sane.h"
#include "engine/physics2d/World2D.h"
#include "engine/scene/Registry.h"

namespace engine {

/// A list of points, or a list of such lists.
template <>
struct FieldType<Outlines> : PlainField {
    static Data Schema() { return "data"; }
    static void Read(const Data& data, Outlines& value, const FieldContext& context)
    {
        // A number two levels down means a single path, as in [[0,0],[1,0],[0,1]], which is
        // wrapped in a list; an empty list stays a list of no paths.
        const bool isSingle = data.Size() > 0 && data.At(0).At(0).Is(Data::Kind::Number);
        FieldType<std::vector<Polygon>>::Read(isSingle ? Data(Data::List().Add(data)) : data, value.paths, context);
    }
};

namespace {

/// The parts without a radius, which any stretch or shear maps corner by corner.
std::vector<Convex> StraightParts(const ColliderShape2D& shape)
{
    std::vector<Convex> parts;
    if (shape.box != Vec2())
        parts.push_back(Convex::Box({}, shape.box));
    for (const Polygon& path : shape.polygon.paths)
        for (const Polygon& part : ConvexParts(path, Convex::maxCorners))
            parts.push_back(Convex::Around(part));
    for (size_t i = 1; i < shape.edge.size(); ++i)
        parts.push_back(Convex::Segment(shape.edge[i - 1], shape.edge[i]));
    return parts;
}

/// `width` and `height` are the capsule's two extents as they lie in the world.
Convex Capsule(Vec2 centre, Vec2 width, Vec2 height)
{
    // The shorter extent sets the thickness: extents of 2 and 6 give a radius of 1 and ends 2 from
    // the centre, so 6 in all.
    const auto [across, along] = Length(width) < Length(height) ? std::pair(width, height) : std::pair(height, width);
    const Vec2 reach = Normalized(along) * (Length(along) - Length(across)) / 2.f;
    return Convex::Segment(centre - reach, centre + reach, Length(across) / 2);
}

bool IsUsable(const Convex& part)
{
    const bool isPoint = part.Bounds().Size() == Vec2();
    return !isPoint && IsSane(part.radius) && std::ranges::all_of(part.Corners(), IsSane<Vec2>);
}

} // namespace

REGISTER_COMPONENT(Collider2D);

const std::vector<Convex>& Collider2D::Parts() const
{
    // Goes first, since a changed shape resets placedVersion and so makes the comparison below
    // call for a new placement.
    ShapeVersion();
    if (std::exchange(placedVersion, node->PoseVersion()) != node->PoseVersion())
        Place();
    return worldParts;
}

Rect Collider2D::Bounds() const
{
    Parts();
    return bounds;
}

bool Collider2D::Overlaps(const Convex& shape) const
{
    const Rect reach = shape.Bounds();
    return Bounds().Overlaps(reach) &&
           std::ranges::any_of(worldParts, [&](const Convex& part) { return Closest(part, shape).gap <= 0; });
}

std::optional<Approach<Vec2>> Collider2D::ComesWithin(float gap, const Collider2D& other, Vec2 travel) const
{
    const Rect otherBounds = other.Bounds();
    for (const Convex& part : Parts()) {
        // Grown by the length of the travel in every direction, the box holds the whole way the
        // part has come, so this cheap test drops no real contact.
        const Rect reach = part.Bounds().Grown(gap + Length(travel));
        if (!reach.Overlaps(otherBounds))
            continue;
        // The call to other.Bounds() above has brought these parts up to date.
        for (const Convex& otherPart : other.worldParts)
            if (reach.Overlaps(otherPart.Bounds()))
                if (const auto approach = Closest(part, otherPart, travel); approach.gap <= gap)
                    return approach;
    }
    return std::nullopt;
}

std::vector<Polygon> Collider2D::WorldOutlines() const
{
    std::vector<Polygon> outlines;
    if (polygon.paths.empty())
        for (const Convex& part : Parts())
            outlines.push_back(part.Outline());
    for (Polygon path : polygon.paths) {
        for (Vec2& corner : path)
            corner = node->ToWorld(corner + offset);
        outlines.push_back(std::move(path));
    }
    return outlines;
}

std::vector<Ref<Collider2D>> Collider2D::Touching() const
{
    return World2D::Current().tracker.Touching(*this);
}

std::uint32_t Collider2D::ShapeVersion() const
{
    // The fields are public and can change without a call, so the whole shape is compared each
    // time.
    if (knownShape != *this) {
        knownShape = *this;
        localParts = StraightParts(*this);
        placedVersion = 0;
        ++shapeVersion;
    }
    return shapeVersion;
}

void Collider2D::Place() const
{
    const Vec2 xAxis = node->WorldMatrix()[0];
    const Vec2 yAxis = node->WorldMatrix()[1];
    const Vec2 centre = node->ToWorld(offset);

    worldParts = localParts;
    for (Convex& part : worldParts) {
        const std::span corners(part.corners.data(), part.count);
        for (Vec2& corner : corners)
            corner = centre + xAxis * corner.x + yAxis * corner.y;
        // A mirroring node turns the corners' order around; reversing them restores it, because
        // ray casts take the right of each side as outside.
        if (Cross(xAxis, yAxis) < 0)
            std::ranges::reverse(corners);
    }
    // A circle stays round under an uneven scale: a radius of 0.5 under scales of 2 and 3 becomes
    // 1.5.
    if (circle > 0)
        worldParts.push_back(Convex::Circle(centre, circle * std::max(Length(xAxis), Length(yAxis))));
    if (capsule != Vec2())
        worldParts.push_back(Capsule(centre, xAxis * capsule.x, yAxis * capsule.y));
    std::erase_if(worldParts, [](const Convex& part) { return !IsUsable(part); });

    // Starts from a real part, so the bounds do not stretch to the origin; with no usable part
    // they shrink to a point at the offset.
    bounds = worldParts.empty() ? Rect::Around(Sane(centre), {}) : worldParts.front().Bounds();
    for (const Convex& part : worldParts) {
        const Rect around = part.Bounds();
        bounds = {glm::min(bounds.min, around.min), glm::max(bounds.max, around.max)};
    }
}

void Collider2D::Describe(Fields& fields)
{
    fields("box", box);
    fields("circle", circle);
    fields("capsule", capsule);
    fields("polygon", polygon);
    fields("edge", edge);
    fields("offset", offset);
    DescribeSurface(fields);
    fields("bounceThreshold", bounceThreshold);
}

void Collider2D::OnEnable()
{
    World2D& world = World2D::Current();
    world.colliders.Add(*this, world.NextSerial());
}

void Collider2D::OnDisable()
{
    World2D::Current().colliders.Remove(*this);
}

void Collider2D::OnDestroy()
{
    World2D::Current().tracker.EndContactsOf(*this);
}

} // namespace engine
