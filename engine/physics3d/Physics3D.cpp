/*
 * Answers ray queries and passes on the gravity and the counts of the current 3D world. CastRayAll
 * filters the colliders by layer, has CastRayAt advance along the ray to each, and sorts what it
 * hit; CastRay takes the first of that list.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/physics/Sane.h"
#include "engine/physics3d/World3D.h"

namespace engine::Physics3D {

// Walks the ray to the plane that touches the hull nearest to it, again and again, until it arrives or turns away.
std::optional<RayHit3D> CastRayAt(Collider3D& collider, const Ray& ray, float length)
{
    constexpr int mostAdvances = 32;
    constexpr float arrived = 1e-3f;
    const Hull& hull = collider.WorldHull();
    if (hull.points.empty())
        return std::nullopt;

    // Distance 0 and the reversed direction are what an origin inside the hull or touching it
    // returns, as the first pass then ends at once.
    RayHit3D hit{collider.node, &collider, ray.origin, -ray.direction};
    for (int advance = 0; advance < mostAdvances && hit.distance <= std::min(length, saneLimit); ++advance) {
        const auto approach = Closest({{hit.point}}, hull);
        if (approach.gap < arrived)
            return hit;
        const float closing = -glm::dot(approach.normal, ray.direction);
        // The whole hull lies behind the touching plane, so a ray that doesn't close in on it
        // can't hit later.
        if (closing <= 0)
            break;
        // The gap is measured along the normal, the step along the ray: a gap of 2 with a closing
        // of 0.5 advances 4, just to the plane and not past the hull.
        hit.distance += approach.gap / closing;
        hit.point = ray.At(hit.distance);
        hit.normal = approach.normal;
    }
    return std::nullopt;
}

Vec3 Gravity()
{
    return World3D::Current().gravity;
}

void SetGravity(Vec3 gravity)
{
    World3D::Current().gravity = Sane(gravity);
}

std::vector<RayHit3D> CastRayAll(const Ray& ray, float length, const LayerFilter& layers)
{
    std::vector<RayHit3D> hits;
    for (Collider3D* collider : World3D::Current().colliders)
        if (IsSane(ray.origin) && layers.Accepts(collider->node->Layer()))
            if (const auto hit = CastRayAt(*collider, {ray.origin, Normalized(Sane(ray.direction))}, length))
                hits.push_back(*hit);
    std::ranges::stable_sort(hits, {}, &RayHit3D::distance);
    return hits;
}

std::optional<RayHit3D> CastRay(const Ray& ray, float length, const LayerFilter& layers)
{
    const std::vector<RayHit3D> hits = CastRayAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider3D>> Colliders()
{
    const auto& colliders = World3D::Current().colliders;
    return {colliders.begin(), colliders.end()};
}

int BodyCount()
{
    return World3D::Current().bodies.Count();
}

} // namespace engine::Physics3D
