/*
 * Replaces the layer, order and mask that the scope brought from above, and names its own node as
 * the one sorted by.
 */
#include "engine/render/Sorting.h"

#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Sorting);

void Sorting::Describe(Fields& fields)
{
    fields("layer", layer, {"Default", "Top", "GameUI", "GlobalUI"});
    fields("order", order);
}

void Sorting::Modify(DrawScope& scope) const
{
    scope.layer = layer;
    scope.order = order;
    scope.sortedBy = node.Get();
    scope.mask = DrawScope::noMask;
}

} // namespace engine
