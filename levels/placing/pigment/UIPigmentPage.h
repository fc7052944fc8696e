#pragma once

#include "toolkit/drag/DragComponent.h"

namespace game {

/// Paint pots stand in named holders; one dropped on another trades holders with it. Won when every holder holds
/// the pot of its own name.
class UIPigmentPage : public UILevel {
public:
    /// The holders; each has a child "shadow" whose first child is the pot in it.
    Ref<Node> parentNode;

    void Check();

private:
    void OnStart() override;
};

/// One pot.
class PigmentController : public DragComponent, public PressHandler {
public:
    /// Where a pot stands in its holder's shadow.
    Vec2 pigmentLocalPos{-15, 5};
    Ref<UIPigmentPage> page;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void SetOrder(int order);

private:
    void OnCreate() override;
    /// Shows or hides the picture of the shadow that it stands in.
    void ShowShadow(bool shown);

    Ref<UIDepth> uidepth;
    /// False while it slides home after a drop on nothing; it cannot be dragged meanwhile.
    bool isAnimEnd = true;
    /// This drag was let begin; a drag refused at its start is refused to its end.
    bool isDragging = false;
};

} // namespace game
