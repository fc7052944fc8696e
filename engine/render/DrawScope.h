#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Drawn in this order.
enum class SortingLayer { Default, Top, GameUI, GlobalUI };

/// What a node takes over from the nodes above it when it is drawn or picked.
struct DrawScope {
    static constexpr int noMask = -1;

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// The nearest node that sets the sorting. On a canvas, its depth stands for all below it.
    const Node* sortedBy = nullptr;
    bool onCanvas = false;
    float alpha = 1;
    bool catchesPointer = true;
    /// The innermost mask, as an index into the draw order's masks.
    int mask = noMask;
};

/// A component that changes how its node and everything below it is drawn.
class DrawModifier : public Component {
public:
    virtual void Modify(DrawScope& scope) const = 0;
};

/// What the node is drawn and picked with, from the modifiers on it and above it.
DrawScope ScopeOf(const Node& node);

} // namespace engine
