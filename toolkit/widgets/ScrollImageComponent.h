#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/Framework.h"

namespace game {

/// A strip that can be dragged sideways without end: items that leave at one side come back at the other.
/// Its content needs a RowLayout.
class ScrollImageComponent : public ScrollView, public IController {
public:
    Signal<> OnBeginDragFunc;
    Signal<Ref<ScrollImageComponent>> OnEndDragFunc;

    ScrollImageComponent();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void RecycleOneItem();
};

} // namespace game
