#pragma once

#include "engine/scene/Node.h"

namespace game {

using namespace engine;

/// Whether the item's anchored position lies strictly inside the area's rectangle, both having the same parent. Both
/// pivots are taken to be their middles.
inline bool IsInArea(const Ref<Node>& item, const Ref<Node>& area)
{
    const Vec2 at = item->AnchoredPosition(), middle = area->AnchoredPosition(), half = area->Size() / 2.f;
    return middle.x - half.x < at.x && at.x < middle.x + half.x && middle.y - half.y < at.y && at.y < middle.y + half.y;
}

} // namespace game
