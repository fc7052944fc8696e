#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

#include <vector>

namespace game {

class FrogCrossRiverPage;

/// Rides the pad that the frog lands on, and tells the page whether the frog is over a pad or the far bank.
class FrogMono : public Controller, public ContactHandler2D {
public:
    Ref<FrogCrossRiverPage> page;
    RoutineHandle moveco;

private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    static bool IsArea(const Contact2D& contact);
    void SettleOn(Ref<Node> area);
    Routine MoveTowards(Ref<Node> area);

    /// Every pad and bank that the frog overlaps now: leaving one while it still stands on another keeps it safe.
    std::vector<Ref<Node>> areas;
};

/// Takes the taps on the river. Overlay buttons and panels lie above it and keep their presses from it.
class FrogTapArea : public Controller, public ColliderPointerHandler {
    void OnColliderPress(const PointerEvent& event) override;
};

/// A frog spins on its pad; a tap sends it jumping straight ahead. Pad by pad it must reach the far bank, and a jump
/// that ends in the water counts a failure and puts it back at the start.
class FrogCrossRiverPage : public GameLevel {
public:
    void StateCheck();
    void Press() { isDown = true; }

    Ref<Node> frog;
    Ref<Node> moveLeaf;
    Ref<Skeleton> waterSa;
    bool isFrogEnter = true;
    bool isOut = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void StartJump();
    void Respawn();

    Ref<Skeleton> frogSa;
    Vec3 frogOriginalPos;
    bool isJump = false;
    bool isJumping = false;
    bool isAnim = false;
    bool isDown = false;
};

} // namespace game
