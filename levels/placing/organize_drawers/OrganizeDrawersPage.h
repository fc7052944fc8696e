#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/puzzle/SlotInReach.h"

namespace game {

class DrawersItemController;

/// A drawer is pulled open along its track and locks there; then the kitchen things on the worktop, the "Desk", are put
/// into the compartments of the drawer's "Drawers" that bear their names. Until it is open, they stay on the worktop.
class OrganizeDrawersPage : public UILevel {
public:
    /// The drawer is locked open: things may leave the desk and be put away.
    bool OpenDragArea = false;
    /// The depth and the sorting order of the next thing picked up, so that it lies in front.
    int ZDepth = 0;
    int uiDepth = 16;

    /// Wins once every thing is in its compartment.
    void CheckItemsOk();
    /// The desk's rectangle, in its own space, and its anchored position.
    Rect GetDeskRect() const { return deskRT->LocalRect(); }
    Vec2 GetDeskAnchorPos() const { return deskRT->AnchoredPosition(); }

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<DrawersItemController>> itemList;
    Ref<Node> deskRT;
};

/// The drawer, dragged up and down its track. Let go low enough, it slides open and locks; otherwise it slides shut.
class DrawersController : public Controller, public ColliderPointerHandler {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    bool IsLocked() const { return page->IsWin || page->OpenDragArea; }

    Ref<OrganizeDrawersPage> page;
    Ref<Collider2D> coll;
    Vec2 posDelta;
    float startY = 0;
    /// How long it has stood still, to stop the sliding sound.
    float timer = 0;
    bool isDown = false;
};

/// One thing. Let go within reach of its own compartment, once the drawer is open, it settles into it.
class DrawersItemController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void PlayEFF();
    /// Back among the page's children, out of its compartment.
    void LeaveCompartment();

    Ref<OrganizeDrawersPage> page;
    Ref<Collider2D> coll;
    Ref<UIDepth> uIDepth;
    bool isDown = false;
    Vec2 posDelta;
    /// Its own compartment, while it lies there.
    SlotInReach compartment;
};

/// Switches the listed nodes off while a node of the target's name touches its own: an outline that goes while its
/// thing lies over it.
class OrganizeDrawersItemTriggerController : public Controller, public ContactHandler2D {
public:
    Ref<Node> triggerTarget;
    std::vector<Ref<Node>> targetTriggers;

    void Describe(Fields& fields) override;

private:
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void Show(const Contact2D& other, bool shown);
};

} // namespace game
