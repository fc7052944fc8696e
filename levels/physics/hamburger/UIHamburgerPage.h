#pragma once

#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// Six burger ingredients lie in a tray. Each is dragged out and dropped over the plate, where it falls onto what is
/// already there. The level is won when all six rest over the plate reading, from the bottom up, bun, tomato, cheese,
/// meat, cucumber and bun.
class UIHamburgerPage : public UILevel {
public:
    /// The play area: the ingredients' parent once the level has begun.
    Ref<Node> areaRect;
    /// The tray, itself a trigger.
    Ref<Node> AreaDown;

    /// Whether the stack stands finished: every ingredient out of the tray, at rest over the plate, in burger order.
    bool IsStacked() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Node> plate;
    /// How long the stack has stood finished.
    float stackedSeconds = 0;
};

/// One ingredient: weightless in the tray and in the hand, falling once let go outside the tray.
class hamburgerController : public DragComponent, public ContactHandler2D {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerStay(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    void OnCollisionBegin(const Contact2D& contact) override;

    /// It lies outside the tray.
    bool isExit = false;

protected:
    void OnCreate() override;

private:
    Ref<UIHamburgerPage> page;
    /// Raised on each pick-up, so that the piece in hand is drawn in front.
    int maxOrder = 160;
    Ref<Body2D> rig2D;
    Ref<Collider2D> boxCollider2D;
    Ref<UIDepth> uIDepth;
};

} // namespace game
