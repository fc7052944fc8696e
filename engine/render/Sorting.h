#pragma once

#include "engine/render/DrawScope.h"

namespace engine {

/// Gives its node and everything below a layer and an order of their own, and lifts them out of the masks above.
/// Things of one layer and order are drawn farthest first, then in the order of the tree.
class Sorting : public DrawModifier {
public:
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    void Describe(Fields& fields) override;
    void Modify(DrawScope& scope) const override;
};

} // namespace engine
