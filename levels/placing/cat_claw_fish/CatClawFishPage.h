#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class CatClawFishClawController;

/// Cats wait below the counter. While a fish is held, every paw that has not caught one reaches up; a fish let go on
/// the paw whose name it carries is caught, one let go on another paw jumps away. Won when every fish is caught.
class CatClawFishPage : public UILevel {
public:
    /// The fish held, only one at a time.
    Ref<Node> currentObj;
    std::vector<Ref<CatClawFishClawController>> clawControllers;

    void ExtandAllClaws();
    void RetractAllClaws();
    /// Wins when no loose fish is left among the page's children: a caught fish has moved under its paw.
    void CheckWin();

private:
    void OnCreate() override;
};

/// A cat's paw, its child 0, which reaches up and carries the area that fish touch.
class CatClawFishClawController : public Component {
public:
    void ExtandClaw();
    void RetractClaw();
    /// It has caught its fish and stays where it is from now on.
    void SetOk() { isok = true; }

private:
    void OnCreate() override;

    Ref<Node> clawRt;
    bool isok = false;
};

/// One fish. Its picture, child 1, is named "Fish" and the name of the paw's area that takes it.
class CatClawFishController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    bool isOK = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnTriggerStay(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<CatClawFishPage> page;
    Ref<UIDepth> uIDepth;
    Ref<Node> fishRt;
    Ref<Node> shadowRt;
    float scaleFactor = 1;
    Vec2 posDelta;
    /// The paw's area that the fish touches now.
    Ref<Node> clawObj;
};

} // namespace game
