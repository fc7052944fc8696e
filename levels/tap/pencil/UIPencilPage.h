#pragma once

#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class UIButton;

/// A mechanical pencil held over a notebook: each click of its button pushes the lead out a little, until the lead
/// slips out of the tip and drops onto the page.
class UIPencilPage : public UILevel {
public:
    Ref<Node> pencil;
    Ref<UIButton> btn;
    Ref<Node> refillRect;
    /// The lead has left the pencil: the button pushes nothing any more.
    bool willWin = false;

    void WillWin() { willWin = true; }

private:
    void OnCreate() override;
    void OnPointerDownButton();
    void OnPointerUpButton();
};

/// The lead. While it is in the tip it is a weightless trigger; once out it falls, and its landing wins.
class refillController : public Controller, public ContactHandler2D {
public:
    Ref<UIPencilPage> page;
    Ref<Body2D> rig2D;

    void OnTriggerEnd(const Contact2D& contact) override;
    void OnCollisionBegin(const Contact2D& contact) override;

private:
    void OnCreate() override;
};

} // namespace game
