#pragma once

#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A phone on a repair counter, a new protective film on its screen and air bubbles trapped under it. A finger held
/// on the film pushes the bubbles near it away; a bubble pushed past the edge of the glass slips out. When the last is
/// out the clean screen lights up.
class FoilPage : public GameLevel {
public:
    void Win() override;
};

/// The film: it pushes the bubbles near the held finger away from it in every physics step.
class QuadController : public Controller {
public:
    /// The parent of every bubble.
    Ref<Node> foilNode;
    bool isWin = false;
    bool IsDown = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
};

/// A bubble, out once its collider has left the glass.
class Bubble_ScreenController : public Controller, public ContactHandler2D {
public:
    bool IsOk = false;

    void OnTriggerEnd(const Contact2D& contact) override;
};

} // namespace game
