#pragma once

#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/drag/BodyDrag.h"

namespace game {

/// Red and green candies lie mixed in a glass bowl; each goes into the compartment of the box that bears its own
/// colour, and the level is won when every candy lies in its own.
class UIRedAndGreenPage : public UILevel {
public:
    /// Wins once every candy is inside a compartment of its own colour.
    void CheckWin();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Node> ballNode;
    bool firstEnable = true;
};

/// One candy, a body dragged by its middle. Its name is its colour, and so is the name of the compartment it
/// belongs in.
class SortBallController : public SuperDragComponent, public ContactHandler2D {
public:
    /// It lies inside an area of its own colour.
    bool Isok = false;

    void OnBeginDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    Ref<UIRedAndGreenPage> page;
    /// The next knock on a candy of its own colour may sound, once for each lift.
    bool canSound = false;
    /// How many areas of its own colour it touches: leaving one of two, or an area of the other colour, leaves it
    /// inside its own.
    int ownAreas = 0;
};

} // namespace game
