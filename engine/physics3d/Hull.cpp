#include "engine/physics3d/Hull.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics3d/SolverMath.h"

namespace engine {
namespace {

void AddPoints(btConvexHullShape& shape, const Hull& hull, Vec3 shift)
{
    for (Vec3 point : hull.points)
        shape.addPoint(ToBullet(point + shift), false);
}

} // namespace

Approach<Vec3> Closest(const Hull& a, const Hull& b, Vec3 travel)
{
    btConvexHullShape coreOfA;
    btConvexHullShape coreOfB;
    AddPoints(coreOfA, a, {});
    if (travel != Vec3())
        AddPoints(coreOfA, a, -travel);
    AddPoints(coreOfB, b, {});

    const btTransform& unmoved = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&coreOfA, unmoved, &coreOfB, unmoved, {1, 0, 0}, result))
        return {-a.radius - b.radius, a.points.front(), {}};
    const Vec3 normal = FromBullet(result.normal);
    return {result.distance - a.radius - b.radius, FromBullet(result.witnesses[1]) + normal * b.radius, normal};
}

} // namespace engine
