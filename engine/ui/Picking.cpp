/*
 * Finds the graphics under a screen point by walking a freshly built draw order backwards. Each
 * candidate must catch the pointer, as must its scope, then contain the point and pass its masks.
 */
#include "engine/ui/Picking.h"

#include "engine/render/DrawOrder.h"

namespace engine {

std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint)
{
    const DrawOrder order;
    const auto pointOn = [&](const Component& component, const DrawScope& scope) {
        return order.ViewOf(scope).ScreenToPlane(screenPoint, component.node->WorldMatrix());
    };
    // Masks form a chain through their scopes, ending at noMask. The point is projected onto each
    // mask's own plane, and one refusal rules the graphic out.
    const auto passesMasks = [&](int index) {
        for (; index != DrawScope::noMask; index = order.masks[index].scope.mask) {
            const auto& [mask, scope] = order.masks[index];
            if (const auto point = pointOn(*mask, scope); !point || !mask->Admits(*point))
                return false;
        }
        return true;
    };

    std::vector<Ref<Graphic>> hits;
    for (auto item = order.items.rbegin(); item != order.items.rend(); ++item) {
        auto* graphic = dynamic_cast<Graphic*>(item->drawable);
        if (!graphic || !graphic->catchesPointer || !item->scope.catchesPointer)
            continue;
        const auto point = pointOn(*graphic, item->scope);
        if (point && graphic->Contains(*point) && passesMasks(item->scope.mask))
            hits.emplace_back(graphic);
    }
    return hits;
}

} // namespace engine
