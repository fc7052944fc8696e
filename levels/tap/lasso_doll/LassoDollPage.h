#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "framework/Framework.h"

namespace game {

/// A toy crate of wooden dolls standing in slots, three rows of three. A doll pulled up comes slowly at first, then
/// with the finger, and pops out of its slot; the ninth pop wins.
class LassoDollPage : public UILevel {
public:
    int OutCount = 0;

    void CheckWin();
};

/// On each doll: it slides only up and down in its slot, and flies off on its body once it is pulled out far enough.
class LassoDollController : public Controller, public PressHandler, public DragHandler {
public:
    Ref<LassoDollPage> page;
    Ref<Node> rt;
    Ref<Body2D> rb;
    /// Its rest in its slot.
    Vec2 originAnchorPos;
    /// The grab offset in world units, taken at the grip factor in force.
    Vec2 posDelta;
    bool isOut = false;
    /// The pointer's world point at the press.
    Vec2 startPos;

private:
    /// The grip factor that the offset was taken at, and the pointer's world point at the last event.
    float grip = 0;
    Vec2 lastPointer;

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool Ignores() const;
    /// Slow while the doll sits low in its slot, full once it is a quarter of its height up.
    float Grip() const;
    void Pop(Vec2 pointer);
};

} // namespace game
