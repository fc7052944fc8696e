/*
 * Measures the way and distance from a node to the pointer, and the rotation that aims a piece
 * along it.
 */
#include "toolkit/helpers/PointerReach.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace game {

PointerReach ReachTowards(Ref<Node> from, Vec2 pointer)
{
    const Ref<Camera> camera = Camera::Main();
    const Vec3 at = from->Position();
    const Vec2 way = pointer - camera->WorldToScreen(at);
    // A way of (30, 40) with a depth of 120 gives 130.
    return {way, Length(Vec3(way, at.z - camera->node->Position().z))};
}

float PointerReach::UpAlong(bool opposite) const
{
    const Vec2 along = opposite ? -way : way;
    return Degrees(std::atan2(-along.x, along.y));
}

} // namespace game
