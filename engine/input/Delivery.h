#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

template <class Handler>
bool Handles(const Node& node)
{
    for (const auto& component : node.RawComponents())
        if (component->IsLive() && component->template As<Handler>())
            return true;
    return false;
}

/// The nearest node from `node` upwards that has one of the handlers, looking no higher than `limit`.
template <class... Handlers>
Ref<Node> NearestHandler(Ref<Node> node, Ref<Node> limit)
{
    while (node && !(Handles<Handlers>(*node) || ...))
        node = node == limit ? nullptr : node->Parent();
    return node;
}

/// Calls the node's enabled handlers. Any of them may destroy the node or fail.
template <class Handler, class Parameter, class Event>
void Deliver(Ref<Node> node, void (Handler::*method)(Parameter), const Event& event)
{
    if (!node)
        return;
    for (const Ref<Component>& component : node->GetAll<Component>())
        if (const Ref<Handler> handler = component.As<Handler>(); handler && component->IsLive())
            Guarded(*component, [&] { (handler.Get()->*method)(event); });
}

} // namespace engine
