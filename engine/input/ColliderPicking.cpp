/*
 * Finds the node that a press belongs to by its collider. HitsAt sends a ray through each
 * collider's own camera; ColliderNodeAt keeps the hits within the scope, then the nearest, then
 * those with a handler. The order matters: a near collider without a handler still hides those
 * behind it. DrawnInFront settles ties, and IsTakenFromAbove may leave the press to a canvas.
 */
#include "engine/input/ColliderPicking.h"

#include "engine/input/Delivery.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Picking.h"

namespace engine {
namespace {

// Lets colliders on the same plane count as equally near despite rounding.
constexpr float sameDistance = 1e-4f;

struct Hit {
    Ref<Node> node;
    float distance = 0;
};

// The node returned may have no handler either, which ColliderNodeAt checks later.
Ref<Node> Receiver(const auto& collider)
{
    const auto body = collider.Body();
    return body && !Handles<ColliderPointerHandler>(*collider.node) ? body->node : collider.node;
}

std::vector<Hit> HitsAt(Vec2 position)
{
    std::vector<Hit> hits;
    for (const Ref<Collider2D>& collider : Physics2D::Colliders()) {
        const Ray ray = Camera::ViewOf(Camera::Of(collider->node)).ScreenRay(position);
        // Where the ray meets the collider's z plane: from z -10 with direction z 1, a collider at
        // 0 is at 10. A ray along the plane gives no finite number, and a negative one lies behind
        // the camera.
        const float distance = (collider->node->Position().z - ray.origin.z) / ray.direction.z;
        if (std::isfinite(distance) && distance >= 0 && collider->Contains(ray.At(distance)))
            hits.push_back({Receiver(*collider), distance});
    }
    for (const Ref<Collider3D>& collider : Physics3D::Colliders()) {
        const Ray ray = Camera::ViewOf(Camera::Of(collider->node)).ScreenRay(position);
        // A collider around the camera hides nothing.
        if (const auto hit = Physics3D::CastRayAt(*collider, ray); hit && hit->distance > 0)
            hits.push_back({Receiver(*collider), hit->distance});
    }
    return hits;
}

Ref<Node> DrawnInFront(const std::vector<Hit>& hits)
{
    const DrawOrder order;
    // Goes from the last drawn to the first. Climbing to the parents lets a picture on a child
    // speak for the node that was hit.
    for (auto item = order.items.rbegin(); item != order.items.rend(); ++item)
        for (Ref<Node> node = item->drawable->node; node; node = node->Parent())
            if (std::ranges::find(hits, node, &Hit::node) != hits.end())
                return node;
    // None of the hits is drawn, so the last one is taken; the list must not be empty.
    return hits.back().node;
}

/// Whether a canvas handler drawn on a layer above the node's takes a press at that point, as the buttons of a panel
/// over a level do.
bool IsTakenFromAbove(Vec2 position, const Node& node, Ref<Node> scope)
{
    for (const Ref<Graphic>& graphic : GraphicsAt(position)) {
        if (!graphic->node->IsWithin(scope))
            continue;
        // The first graphic within the scope decides alone; those behind it are not asked.
        return ScopeOf(*graphic->node).layer > ScopeOf(node).layer &&
               NearestHandler<PressHandler, ClickHandler, DragHandler>(graphic->node, scope);
    }
    return false;
}

} // namespace

Ref<Node> ColliderNodeAt(Vec2 position, Ref<Node> scope)
{
    std::vector<Hit> hits = HitsAt(position);
    std::erase_if(hits, [&](const Hit& hit) { return !hit.node->IsWithin(scope); });
    if (hits.empty())
        return {};
    const float nearest = std::ranges::min(hits, {}, &Hit::distance).distance;
    std::erase_if(hits, [&](const Hit& hit) {
        return hit.distance > nearest + sameDistance || !Handles<ColliderPointerHandler>(*hit.node);
    });
    if (hits.empty())
        return {};
    const Ref<Node> front = DrawnInFront(hits);
    return IsTakenFromAbove(position, *front, scope) ? nullptr : front;
}

} // namespace engine
