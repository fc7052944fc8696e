#pragma once

#include "framework/Framework.h"
#include "toolkit/widgets/ScrollImageComponent.h"

namespace game {

/// Rows of an endless picture strip, each scrolled sideways until the cow in them stands whole.
class UICowStickersPage : public UILevel {
public:
    void OnBeginDragFunc();
    /// Judges the row that was let go, and wins once every row is in line.
    void OnEndDragFunc(Ref<ScrollImageComponent> row);

private:
    void OnCreate() override;

    /// Each child is one row.
    Ref<Node> shelf;
    /// Row i is in line.
    std::vector<bool> okList;
};

} // namespace game
