#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/drag/BodyDrag.h"

namespace game {

/// A candy shop's peg board: gumballs are dropped past the pegs into the jars of their own flavour.
class UIFantaPage : public UILevel {
public:
    /// The parent of every ball.
    Ref<Node> ballNode;
    /// Collisions are heard only once the page is on screen.
    bool AnimEnd = false;

    /// Wins once every ball lies in a jar of its own name.
    void CheckWin();

private:
    void OnCreate() override;
    void OnEnable() override { AnimEnd = true; }
};

/// A gumball: held, it follows the finger in every frame, even when the finger rests; let go, it falls.
class Ball_FantaController : public SuperDragComponent, public ContactHandler2D {
public:
    Ref<UIFantaPage> page;
    bool isDown = false;
    PointerEvent pointerData;
    /// It lies in an area of its own name.
    bool isOk = false;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    bool IsOwnArea(const Contact2D& other) const { return other.node->name == node->name; }
};

} // namespace game
