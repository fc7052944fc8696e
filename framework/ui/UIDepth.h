#pragma once

#include "engine/render/Sorting.h"
#include "engine/scene/Node.h"

namespace VaskFramework {

using namespace engine;

/// The sorting layer and order in which a node is drawn and hit.
class UIDepth : public Component {
public:
    /// The node's own, or a new one that starts from the order that the node is drawn with.
    static Ref<UIDepth> Of(Ref<Node> node);

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// When false, it also overrides the order of everything below that has one of its own.
    bool isUI = true;

    void SetOrder(SortingLayer newLayer, int newOrder);
    void SetOrder(int newLayer, int newOrder) { SetOrder(static_cast<SortingLayer>(newLayer), newOrder); }
    void UpdateOrder();

    void Describe(Fields& fields) override;

private:
    void OnStart() override { UpdateOrder(); }
};

} // namespace VaskFramework
