#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class WoodenBoardController;

/// A window boarded up with planks, each held by one screw. A finger held on a screw turns it out, two seconds in
/// all; then plank and screw drop to the floor. The level is won when the last plank lands.
class UIWoodenBoardPage : public UILevel {
public:
    /// On each contact of a dropped plank: wins once every plank has dropped.
    void Check(Ref<WoodenBoardController> board);

private:
    void OnCreate() override;
    void OnExit() override;

    Ref<Node> boundaryNode;
    Ref<Node> woodenboardNode;
    std::vector<Ref<WoodenBoardController>> ctrlList;
};

/// A plank: a finger held on its screw turns the screw out, and once the holding adds up to two seconds plank and
/// screw fall.
class WoodenBoardController : public Controller, public PressHandler, public ContactHandler2D {
public:
    Ref<UIWoodenBoardPage> page;
    bool IsDrop = false;
    float targetTime = 2;
    float currentTime = 0;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Release();

    Ref<Body2D> rig2D_wood;
    Ref<Body2D> rig2D_screw;
    Ref<Node> shadow;
    bool isDown = false;
};

/// A plank's screw: once loose, it rattles down with its plank.
class ScrewController : public Controller, public ContactHandler2D {
public:
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnCollisionBegin(const Contact2D& contact) override;

private:
    void OnCreate() override;

    Ref<Collider2D> circle2D;
    bool soundonce = false;
};

} // namespace game
