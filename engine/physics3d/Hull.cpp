/*
 * Reduces point sets to convex corners and measures the gap between two rounded hulls, with Bullet
 * doing the geometry on temporary copies. The radii are never given to Bullet: distances are taken
 * between the bare cores, and both radii are subtracted afterwards.
 */
#include "engine/physics3d/Hull.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics3d/SolverMath.h"

namespace engine {
namespace {

void AddPoints(btConvexHullShape& shape, const Hull& hull, Vec3 shift)
{
    for (Vec3 point : hull.points)
        shape.addPoint(ToBullet(point + shift), false);
}

} // namespace

Corners HullCorners(const std::vector<Vec3>& points, float inset)
{
    // No face comes nearer the middle than half its distance.
    constexpr float mostInset = 0.5f;
    if (points.size() < 4)
        return {points};
    btConvexHullComputer computer;
    const float done = computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), inset, mostInset);
    // A flat set encloses nothing to move in, and 3 faces or fewer are no solid.
    if (done < 0 || computer.faces.size() < 4)
        return {points};
    Corners corners{{}, inset > 0 ? done : 0};
    for (int i = 0; i < computer.vertices.size(); ++i)
        corners.points.push_back(FromBullet(computer.vertices[i]));
    return corners;
}

Approach<Vec3> Closest(const Hull& a, const Hull& b, Vec3 travel)
{
    btConvexHullShape coreOfA;
    btConvexHullShape coreOfB;
    AddPoints(coreOfA, a, {});
    // The sweep of a convex hull along a straight line is the hull of both its ends, so the
    // earlier place joins the same core.
    if (travel != Vec3())
        AddPoints(coreOfA, a, -travel);
    AddPoints(coreOfB, b, {});

    const btTransform& unmoved = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    // Overlapping cores have no distance to measure. The gap is then minus both radii, -0.5 for
    // radii of 0.2 and 0.3, and the normal is zero.
    if (!btGjkEpaSolver2::Distance(&coreOfA, unmoved, &coreOfB, unmoved, {1, 0, 0}, result))
        return {-a.radius - b.radius, a.points.front(), {}};
    // The normal points from `b` to `a`, so adding it times the radius lifts the point from the
    // core of `b` to its rounded surface.
    const Vec3 normal = FromBullet(result.normal);
    return {result.distance - a.radius - b.radius, FromBullet(result.witnesses[1]) + normal * b.radius, normal};
}

} // namespace engine
