#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Skeleton;
class Collider2D;
} // namespace engine

namespace game {

/// A frog on a lily pad under an evening sky full of flies. A tap makes it shoot its tongue at the tapped point; a fly
/// that the tongue touches sticks to it and is swallowed, and six flies swallowed win.
class UIFrogPage : public UILevel, public PressHandler {
public:
    Ref<Skeleton> spine_tongue;
    Ref<Node> tongue;
    Ref<Collider2D> tongueCollider2D;
    bool Attacking = false;
    /// A fly has been caught during this lick.
    bool needCartoon = false;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnExit() override;

private:
    Routine Lick(Vec2 pressed);
};

/// A fly, which wanders about the upper half of the screen until the tongue takes it.
class Bug_FrogController : public Controller, public ContactHandler2D {
public:
    Ref<UIFrogPage> page;
    Ref<Node> bugRect;

    void BugMove();
    void OnTriggerBegin(const Contact2D& contact) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace game
