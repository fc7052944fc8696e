/*
 * Answers queries about the current World2D by going through its roster of colliders and testing
 * their convex parts, with no help from the solver. CastRay and CollidersAt are narrow forms of
 * CastRayAll and Overlapping, so filtering and order are settled in those two.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics/Sane.h"
#include "engine/physics2d/World2D.h"

namespace engine::Physics2D {

Vec2 Gravity()
{
    return World2D::Current().gravity;
}

void SetGravity(Vec2 gravity)
{
    // Only stored here. Solver2D compares it with its own gravity at the next step and wakes all
    // bodies if it differs.
    World2D::Current().gravity = Sane(gravity);
}

std::vector<RayHit2D> CastRayAll(Vec2 origin, Vec2 direction, float length, const LayerFilter& layers)
{
    std::vector<RayHit2D> hits;
    if (!IsSane(origin))
        return hits;
    direction = Normalized(Sane(direction));
    for (Collider2D* collider : World2D::Current().colliders) {
        if (!layers.Accepts(collider->node->Layer()))
            continue;
        // Keeps the nearest entry among the collider's parts: with parts entered at 4 and 2.5, a
        // length of 10 gives 2.5 and a length of 2 gives no hit.
        std::optional<RayEntry> first;
        for (const Convex& part : collider->Parts())
            if (const auto entry = engine::CastRay(part, origin, direction))
                if (entry->distance <= (first ? first->distance : length))
                    first = entry;
        if (first)
            hits.push_back(
                {collider->node, collider, origin + direction * first->distance, first->normal, first->distance});
    }
    // Stable, so colliders at the same distance, such as several around the origin, stay in roster
    // order.
    std::ranges::stable_sort(hits, {}, &RayHit2D::distance);
    return hits;
}

std::optional<RayHit2D> CastRay(Vec2 origin, Vec2 direction, float length, const LayerFilter& layers)
{
    const std::vector<RayHit2D> hits = CastRayAll(origin, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider2D>> Overlapping(const Convex& shape, const LayerFilter& layers)
{
    std::vector<Ref<Collider2D>> found;
    for (Collider2D* collider : World2D::Current().colliders)
        if (layers.Accepts(collider->node->Layer()) && collider->Overlaps(shape))
            found.push_back(collider);
    std::ranges::stable_sort(found, {}, [](const Ref<Collider2D>& collider) { return collider->node->Position().z; });
    return found;
}

std::vector<Ref<Collider2D>> CollidersAt(Vec2 point, const LayerFilter& layers)
{
    return Overlapping(Convex::Circle(point, 0), layers);
}

std::vector<Ref<Collider2D>> Colliders()
{
    const auto& colliders = World2D::Current().colliders;
    return {colliders.begin(), colliders.end()};
}

int BodyCount()
{
    return World2D::Current().bodies.Count();
}

} // namespace engine::Physics2D
