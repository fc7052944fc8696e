#pragma once

#include "toolkit/puzzle/GroupPieceController.h"

namespace game {

/// A model maker's tools go into their case, and the lids onto the paint pots of their colours.
class OrganizeToolBoxPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override;
};

/// One tool, or the box of paints. The screws fit each other's places.
class OrganizeToolBoxItemController : public GroupPieceController {
public:
    OrganizeToolBoxItemController() : GroupPieceController({"Screw"}) {}

private:
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

/// The lid of a paint pot. It is in place while it rests on something whose name begins with its colour, as "Blue_Cap"
/// does on "Blue_Pot".
class OrganizeToolBoxCapController : public Controller,
                                     public PressHandler,
                                     public DragHandler,
                                     public ContactHandler2D {
public:
    bool isOk = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Brings it in front of everything that it lies on.
    void LiftAboveOthers();

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D&) override { isOk = false; }

    void TweenPose(float scale, float angle);

    Ref<OrganizeToolBoxPage> page;
    Ref<Collider2D> coll;
    bool isDown = false;
    Vec2 posDelta;
};

} // namespace game
