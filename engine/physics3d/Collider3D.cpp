/*
 * Turns a collider's box, sphere, points or model into a convex hull in world space and measures
 * bounds and gaps with it. WorldHull caches the hull and places it again when the node's pose or
 * the collider's shape changes, which ShapeVersion detects by comparing with a stored copy. An
 * empty hull means there is nothing to touch.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/physics/Sane.h"
#include "engine/physics3d/World3D.h"
#include "engine/render/Model.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

constexpr float leastExtent = 1e-3f;

// Needs at least one point, since it starts from the first.
Bounds BoundsOf(const Hull& hull)
{
    Bounds bounds{hull.points.front(), hull.points.front()};
    for (Vec3 point : hull.points)
        bounds = bounds.Including(point);
    return {bounds.min - hull.radius, bounds.max + hull.radius};
}

} // namespace

REGISTER_COMPONENT(Collider3D);

const Hull& Collider3D::WorldHull() const
{
    // Must come first: on a changed shape it resets placedVersion to 0, which makes the next line
    // place the hull again.
    ShapeVersion();
    if (std::exchange(placedVersion, node->PoseVersion()) != node->PoseVersion())
        worldHull = Place();
    return worldHull;
}

Bounds Collider3D::Bounds() const
{
    // Without a usable hull, the bounds shrink to the node's position.
    return BoundsOf(WorldHull().points.empty() ? Hull{{Sane(node->Position())}} : worldHull);
}

std::optional<Approach<Vec3>> Collider3D::ComesWithin(float gap, const Collider3D& other, Vec3 travel) const
{
    if (WorldHull().points.empty() || other.WorldHull().points.empty())
        return std::nullopt;
    const auto approach = Closest(worldHull, other.worldHull, travel);
    return approach.gap <= gap ? std::optional(approach) : std::nullopt;
}

std::uint32_t Collider3D::ShapeVersion() const
{
    if (knownShape == *this)
        return shapeVersion;
    knownShape = *this;
    placedVersion = 0;
    return ++shapeVersion;
}

// The first shape that is set wins: box, sphere, convex points, then the model.
Hull Collider3D::Place() const
{
    Hull hull;
    if (box != Vec3()) {
        // The bits of the number pick the corner: 5 is binary 101, which gives the box times (0.5,
        // -0.5, 0.5).
        for (int corner = 0; corner < 8; ++corner)
            hull.points.push_back(box * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
    } else if (sphere > 0) {
        // A sphere stays round by taking the largest scale: radius 0.5 at scale (1, -3, 2) becomes
        // 1.5.
        const Vec3 scale = glm::abs(node->WorldScale());
        hull = {{Vec3()}, sphere * std::max({scale.x, scale.y, scale.z})};
    } else {
        hull.points = convex.empty() && model ? ModelCorners() : convex;
    }
    for (Vec3& point : hull.points)
        point = node->ToWorld(point + offset);

    // Hulls with bad numbers or almost no size are replaced by an empty one.
    const bool isSane = !hull.points.empty() && IsSane(hull.radius) && std::ranges::all_of(hull.points, IsSane<Vec3>);
    return isSane && Length(BoundsOf(hull).Size()) > leastExtent ? hull : Hull();
}

const std::vector<Vec3>& Collider3D::ModelCorners() const
{
    // The corners are worked out again just when the model is a different one.
    if (std::exchange(cornersOf, model) != model)
        modelCorners = HullCorners(model->Points()).points;
    return modelCorners;
}

void Collider3D::Describe(Fields& fields)
{
    fields("box", box);
    fields("sphere", sphere);
    fields("convex", convex);
    fields("model", model);
    fields("offset", offset);
    DescribeSurface(fields);
}

void Collider3D::OnEnable()
{
    World3D& world = World3D::Current();
    world.colliders.Add(*this, world.NextSerial());
}

void Collider3D::OnDisable()
{
    World3D::Current().colliders.Remove(*this);
}

// Contacts are ended here rather than in OnDisable, which just takes the collider off the list.
void Collider3D::OnDestroy()
{
    World3D::Current().tracker.EndContactsOf(*this);
}

} // namespace engine
