#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/puzzle/SlotInReach.h"

namespace game {

/// Utensils are hung on a row of hooks, under "Place": any free hook takes any utensil, and the level is won when the
/// hooks hold them in order, "Item01" on the first, "Item02" on the second and so on.
class PlaceUtensilsPage : public UILevel {
public:
    /// The sorting order and the depth of the next utensil picked up, so that it lies in front.
    int sortNum = 11;
    float zDepth = -1;

    void CheckWin();
};

/// One utensil. Its child "Offset" is the point that meets a hook; the Offset's first child, its cord, hides while
/// the utensil is taken off a hook. A hook that holds it is named "Pick_" + its name, and "Pick" once it is free again.
class PlaceUtensilsControler : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;

    /// Whether that hook would take this utensil where its Offset point is now.
    bool Takes(const Ref<Node>& place) const;
    std::string HeldName() const { return "Pick_" + node->name; }

    Ref<PlaceUtensilsPage> page;
    Ref<Node> offsetRt;
    Ref<Body2D> rb;
    Ref<UIDepth> uIDepth;
    bool isDown = false;
    Vec2 posDelta;
    /// The hook under the Offset point; only that hook, out of reach or out of contact, gives it up.
    SlotInReach triggerTarget;
    /// The hook that it hangs on, which it frees whenever it is lifted.
    Ref<Node> hungOn;
    /// The landing sound may play at the next landing.
    bool isDownSfx = true;
};

} // namespace game
