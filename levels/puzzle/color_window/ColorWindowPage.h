#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A round stained-glass window is glazed again, pane by pane, from the glazier's rack: a strip that scrolls sideways.
class ColorWindowPage : public UILevel {
public:
    /// The pane being carried; only one moves at a time.
    Ref<Node> currentObj;

    /// Takes the emptied slot out of the rack and closes the gap.
    void RefreshBar(Ref<Node> target);
    void AddCount();

private:
    void OnCreate() override;

    Ref<Node> contentRt;
    int count = 0;
};

/// One pane. Taken out of its slot it grows to its size in the window; let go away from its place it goes back.
class ColorWindowPieceController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    bool IsIdle() const;

    Ref<ColorWindowPage> page;
    Ref<UIDepth> uIDepth;
    float originScale = 1;
    Ref<Node> originParent;
    bool isOk = false;
    Vec2 posDelta;
    Ref<Node> targetObj;
};

} // namespace game
