#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A cardboard box stands on the floor. It can be lifted and carried but not turned in the hand; let go, it falls and
/// tumbles. The level is won when it lies on the floor upside down.
class BoxUpPage : public UILevel {};

/// The box: held still and upright as it was while carried, falling and tumbling once let go.
class boxController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;
    void OnCollisionEnd(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<BoxUpPage> page;
    Ref<Body2D> rb;
    Ref<Node> target;
    bool IsDrag = false;
    /// The box's position less the pointer's, in the world, at the press.
    Vec2 posDelta;
    /// What it struck last since it was picked up.
    Ref<Node> lastObj;
    /// It touches the floor.
    bool island = true;
};

} // namespace game
