#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A window whose child "Item" is dragged sideways, coming round again at the other side, until it is let go near
/// `CompletePos`.
class DragMaskComponent : public Controller, public DragHandler {
public:
    bool IsComplete = false;
    float CompleteRange = 30;
    /// The anchored position at which the strip completes.
    Vec2 CompletePos;
    /// The clip that plays while it is dragged.
    std::string EffectName;
    /// The completed strip has settled.
    Signal<> OnCompleteFunc;
    Signal<> OnDragFunc;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;

    Ref<Node> maskRect;
    Ref<Node> dragItemRect;
    /// The strip wraps between -offsetx and maxoffsetx.
    float offsetx = 0;
    float maxoffsetx = 0;
    /// The pointer at the previous event.
    Vec2 lastpos;
};

} // namespace game
