#include "framework/ui/UIDepth.h"

#include "engine/scene/Registry.h"

namespace VaskFramework {

REGISTER_COMPONENT(UIDepth);

Ref<UIDepth> UIDepth::Of(Ref<Node> node)
{
    if (const Ref<UIDepth> own = node->Get<UIDepth>())
        return own;
    const Ref<UIDepth> depth = node->Add<UIDepth>();
    if (const Ref<Sorting> sorting = node->Get<Sorting>())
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
