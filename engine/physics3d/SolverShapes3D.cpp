/*
 * Builds the Bullet compound for one body from its colliders, each as a child around its own
 * middle. The compound's origin is the mean of those middles, which serves as the centre of mass,
 * and its children are turned and placed relative to the body. The compound only refers to the
 * children, which `parts` owns, and the pointer stored in each leads from a contact back to its
 * collider.
 */
#include "engine/physics3d/SolverShapes3D.h"

#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Sane.h"
#include "engine/physics3d/SolverMath.h"

namespace engine {
namespace {

/// The solver rounds off corners by this much, and nothing is thinner than twice this.
constexpr float skin = 0.005f;
constexpr float leastInset = skin / 10;
constexpr float bareGyration = 1;
constexpr float leastGyration = 0.02f;

/// In the turn of the collider's node, around `middle`.
std::unique_ptr<btCollisionShape> MakeShape(const Collider3D& collider, Vec3 middle)
{
    const Hull& hull = collider.WorldHull();
    if (hull.radius > 0)
        return std::make_unique<btSphereShape>(std::max(hull.radius, skin));

    std::unique_ptr<btCollisionShape> shape;
    if (collider.box != Vec3()) {
        // Half the size must be no less than the margin, which Bullet takes out of the box: a
        // thickness of 0.002 gives 0.001 and is raised to 0.005.
        const Vec3 half = Sane(glm::abs(collider.box * collider.node->WorldScale())) / 2.f;
        shape = std::make_unique<btBoxShape>(ToBullet(glm::max(half, skin)));
    } else {
        // The solver's rounding lies outside a hull, so its faces are moved in by as much.
        std::vector<Vec3> local;
        // World points are turned back and centred here, because the compound applies the
        // collider's turn and place again.
        for (Vec3 point : hull.points)
            local.push_back(glm::conjugate(collider.node->Rotation()) * (point - middle));
        const Corners inner = HullCorners(local, skin);
        auto points = std::make_unique<btConvexHullShape>();
        for (Vec3 point : inner.points)
            points->addPoint(ToBullet(point), false);
        points->recalcLocalAabb();
        // The margin gives back what was taken off: faces moved in by 0.003 get 0.003, and the
        // size stays. A flat set isn't moved in at all, so it gets the full skin around it.
        points->setMargin(inner.inset > leastInset ? inner.inset : skin);
        return points;
    }
    shape->setMargin(skin);
    return shape;
}

Vec3 Middle(const Hull& hull)
{
    Vec3 sum;
    for (Vec3 point : hull.points)
        sum += point;
    return sum / static_cast<float>(hull.points.size());
}

} // namespace

SolverShapes3D::SolverShapes3D(const std::vector<Collider3D*>& solids, Vec3 position, Quat rotation)
    : compound(std::make_unique<btCompoundShape>())
{
    const Quat unturn = glm::conjugate(rotation);
    Vec3 worldCentre = solids.empty() ? position : Vec3();
    // Each collider weighs the same whatever its size: middles at x = 0 and x = 4 give a centre at
    // 2.
    for (const Collider3D* collider : solids)
        worldCentre += Middle(collider->WorldHull()) / static_cast<float>(solids.size());
    centre = unturn * (worldCentre - position);

    for (Collider3D* collider : solids) {
        const Vec3 middle = Middle(collider->WorldHull());
        btCollisionShape& part = *parts.emplace_back(MakeShape(*collider, middle));
        part.setUserPointer(collider);
        const btTransform place(ToBullet(unturn * collider->node->Rotation()),
                                ToBullet(unturn * (middle - worldCentre)));
        compound->addChildShape(place, &part);
    }
}

SolverShapes3D::~SolverShapes3D() = default;

Vec3 SolverShapes3D::Inertia(float mass) const
{
    // Without shapes there is nothing to measure, yet an inertia of 0 would keep the body from
    // turning. A mass of 2 gets 2 about each axis.
    if (parts.empty())
        return Vec3(mass * bareGyration * bareGyration);
    // Bullet works out a compound's inertia from its bounding box, which is wrong for a ball, so a
    // lone sphere is asked directly.
    const bool isBall = parts.size() == 1 && parts.front()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    btVector3 inertia;
    (isBall ? *parts.front() : *compound).calculateLocalInertia(mass, inertia);
    // The floor keeps tiny or thin bodies from spinning up at the least push: a mass of 2 has at
    // least 0.0008.
    return glm::max(FromBullet(inertia), mass * leastGyration * leastGyration);
}

Collider3D& SolverShapes3D::ColliderOf(const btCollisionObject& body, int partIndex)
{
    // Holds for bodies made by SolverBody3D, whose shape is always a compound.
    const auto& compound = static_cast<const btCompoundShape&>(*body.getCollisionShape());
    return *static_cast<Collider3D*>(compound.getChildShape(partIndex)->getUserPointer());
}

} // namespace engine
