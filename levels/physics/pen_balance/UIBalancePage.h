#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

class PenController;

/// A pen stands on a fingertip. Sliding the hand keeps it up, and the first slide starts a twenty-second clock; a pen
/// that falls off resets the try.
class UIBalancePage : public UILevel, public DragHandler {
public:
    Ref<Node> bell;
    Ref<Node> pointer;
    Ref<Body2D> pen_Rigidbody2D;
    Vec3 penDefaultPos;
    Ref<Image> bellArea;
    Ref<PenController> penCtrl;
    Ref<Node> target;
    Vec2 lastpos;
    bool isFirst = false;
    bool allowDrag = false;
    float sfxTimer = 0;

    void Win() override;
    void ReStart();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Between the fall and the pen's return to the hand, which no slide may disturb.
    bool isResetting = false;
    Tween pointerTween;
    Tween fillTween;
};

/// The pen: it buzzes the more the further it leans, and knows when it has left the hand and then the screen.
class PenController : public Controller, public ContactHandler2D {
public:
    Ref<UIBalancePage> page;
    bool first = false;
    bool isFail = false;

    void ReSet()
    {
        first = false;
        isFail = false;
    }

    void OnTriggerEnd(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace game
