#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "framework/ui/UIDepth.h"

namespace game {

/// Empty cans and a foot above a press. A can dragged into the press is held there; the foot, dragged down onto it,
/// dents it, squeezes it lower and, at the bottom, flattens it, and the flat can drops into the bin. Seven flat cans
/// win.
class UICansPage : public UILevel, public DragHandler {
public:
    /// The foot.
    Ref<Node> Leg;
    /// The foot's anchored height at rest, and its highest.
    float maxAnchorY = 0;
    int count = 0;
    /// The foot is being dragged.
    bool allowDrag = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void CheckWin();

protected:
    void OnCreate() override;

private:
    Vec2 lastPos;
};

/// An empty can: picked up it stands upright and follows the finger; let go it falls. Carried into the free press it
/// is held there until the foot has flattened it.
class CansController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void OnCollisionBegin(const Contact2D& contact) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerStay(const Contact2D& contact) override;

protected:
    void OnCreate() override;

private:
    void Seat(Ref<Node> slot);
    void Press();
    void Flatten(float height);
    bool IsUnderFoot(const Contact2D& contact) const;

    Ref<UICansPage> page;
    SpritePtr bad_cans1, bad_cans2;
    Ref<Node> legRect;
    Ref<Node> cansNode;
    int maxOrder = 170;
    Ref<Body2D> rig2D;
    Ref<Image> image_cans;
    Ref<Collider2D> boxcCollider2D;
    Ref<UIDepth> uidepth;
    Ref<Node> target;
    bool isSquash = false;
    bool isTrigger = false;
    bool IsDrag = false;
    Vec2 posDelta;
    float lastheight = 0;
};

} // namespace game
