#include "framework/ui/UIDepth.h"

#include "engine/scene/Registry.h"

namespace VaskFramework {

REGISTER_COMPONENT(UIDepth);

Ref<UIDepth> UIDepth::Of(Ref<Node> node)
{
    if (const Ref<UIDepth> own = node->Get<UIDepth>())
        return own;
    // Without an order of its own, it starts from the one that it is drawn with: its canvas's, or the nearest above.
    const Ref<Sorting> sorting = node->GetAbove<Sorting>();
    const Ref<UIDepth> depth = node->Add<UIDepth>();
    if (sorting)
        depth->SetOrder(sorting->layer, sorting->order);
    return depth;
}

void UIDepth::SetOrder(SortingLayer newLayer, int newOrder)
{
    layer = newLayer;
    order = newOrder;
    UpdateOrder();
}

void UIDepth::UpdateOrder()
{
    node->GetOrAdd<Sorting>();
    for (const Ref<Sorting>& sorting : isUI ? node->GetAll<Sorting>() : node->GetInSubtree<Sorting>()) {
        sorting->layer = layer;
        sorting->order = order;
    }
}

void UIDepth::Describe(Fields& fields)
{
    fields("layer", layer, {"Default", "Top", "GameUI", "GlobalUI"});
    fields("order", order);
    fields("isUI", isUI);
}

} // namespace VaskFramework
