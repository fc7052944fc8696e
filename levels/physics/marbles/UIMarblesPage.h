#pragma once

#include <optional>
#include <string_view>

#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// An upright board of pins with numbered slots at its foot: the marble at the top slides sideways and drops, and
/// only slot "1" wins.
class UIMarblesPage : public DragCheckComponent {};

/// The marble: held still at the top until it is let go, then it falls through the pins. Leaving a slot through its
/// bottom decides the try; a wrong slot counts a failure and brings it back to the top.
class marblesController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    Ref<Node> rt;
    Ref<UIMarblesPage> page;
    Ref<Body2D> rig2D;
    /// In the world: the top of the board.
    Vec3 defaultPos;
    bool canDrag = true;
    /// From the pointer to the marble, in the world.
    Vec2 posDelta;

    void ResetMarbles();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// The number that a slot's name gives, if the whole name is a decimal whole number.
    static std::optional<int> SlotNumber(std::string_view name);

private:
    void OnCreate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
};

/// A pin that turns slowly on its axle, so that a marble that lands squarely on top of it is carried off to one side
/// instead of balancing there.
class SpinningPin : public Controller {
public:
    /// Degrees a second, counter-clockwise.
    float spin = 120;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

} // namespace game
