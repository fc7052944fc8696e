#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

class PrizeClawController;
class PrizeClawJoyStickController;

/// A claw machine: steer the claw with the stick, drop it with the button, and lift five chicks out.
class PrizeClawPage : public UILevel {
public:
    /// One step of the claw sideways.
    void MoveClaw(bool isLeft);
    /// Counts one chick won.
    void AddItemCount();

private:
    void OnCreate() override;
    void OnLeftStart() { StartPush(true); }
    void OnRightStart() { StartPush(false); }
    void StartPush(bool isLeft);
    void OnStop(bool isFromLeft);
    void Settle();
    void OnPickClick();
    bool IsBusy() const;

    Ref<PrizeClawJoyStickController> joyStick;
    Ref<Node> clawRt;
    Ref<Node> clawMainRt;
    Ref<PrizeClawController> clawController;
    Ref<Image> fill;
    bool isStartMove = false;
    bool isClamped = false;
    int count = 0;
};

/// The claw: it drops with its jaws open, closes them on what it touches, and lifts it above the machine.
class PrizeClawController : public Controller, public ContactHandler2D {
public:
    void Pick();
    void PickUp();
    bool isPicking = false;

private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void Drop();
    void Return();
    void Count();
    Tween SetJaws(float angle);

    Ref<PrizeClawPage> page;
    Ref<Node> rt;
    Ref<Node> leftClawRt;
    Ref<Node> rightClawRt;
    float scaleFactor = 1;
    float originY = 0;
    bool isPickUping = false;
    std::vector<Ref<Node>> targetObjs;
};

/// A two-way stick: it leans while the finger has moved far enough to one side of its press.
class PrizeClawJoyStickController : public Controller, public PressHandler, public DragHandler {
public:
    Signal<> OnLeftStart;
    Signal<> OnRightStart;
    Signal<bool> OnStop;
    Signal<> OnLeft;
    Signal<> OnRight;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Lean(float angle);

    Ref<Node> stickRt;
    Vec2 startPos;
    int state = 0;
};

} // namespace game
