#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/puzzle/SlotInReach.h"

namespace engine {
class Body2D;
class Collider2D;
} // namespace engine

namespace game {

/// Toy bricks are pulled down from under their storage plate and pressed onto one another's studs, until the house
/// marked out on the base stands.
class SpellLegoPage : public UILevel {
    void OnUpdate() override { CheckWin(); }
    void CheckWin();
};

/// One brick. Pulled far enough it comes loose; pushed down onto a brick that is pressed on, it snaps over the studs;
/// pulled up again, it comes off, unless another brick sits on it.
class SpellLegoPieceController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    /// Bricks that must have come out before this one can.
    std::vector<Ref<SpellLegoPieceController>> outUnderList;
    bool isOutFromUp = false;
    bool isOK = false;
    bool isSpell = false;
    /// A base brick, which takes no input.
    bool isUnder = false;
    int colNum = 1;
    std::vector<Ref<SpellLegoPieceController>> upList;

    void SpellTo(Ref<Node> targetRt);

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnCollisionStay(const Contact2D& other) override;
    void OnCollisionEnd(const Contact2D& other) override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    void DragOut(const PointerEvent& event);
    void LiftOff();
    void UpdateOk();
    /// The pointer in the parent's rectangle.
    Vec2 PointInParent(const PointerEvent& event) const;

    Ref<UIDepth> uIDepth;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Ref<SpellLegoPage> page;
    Vec3 originPos;
    bool isDown = false;
    Vec2 posDelta;
    Vec2 outStartPos;
    Vec2 movePosition;
    bool isPlayOneceSFX = false;
    std::vector<Ref<SpellLegoPieceController>> downList;
    std::vector<Ref<Node>> targetList;
    Vec2 startPos;
    bool isSetStartPos = false;
    /// The marked place in reach that this brick belongs on.
    SlotInReach mark;
};

} // namespace game
