#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A crying giraffe under an acacia: drag upwards to stretch its neck until its mouth reaches the leaves, and it eats.
class UIGiraffePage : public UILevel, public DragHandler {
public:
    bool willWin = false;

    /// The mouth has reached the leaves: the neck stops following the finger.
    void CheckWin() { willWin = true; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<Node> neckRect;
    Vec2 lastAnchorPos;
    int lastHeight = 0;
};

/// The giraffe's head, which eats whatever its mouth meets.
class GiraffeController : public Controller, public ContactHandler2D {
public:
    Ref<UIGiraffePage> page;
    Ref<Skeleton> spine_giraffe;

    Routine SFXCoroutine();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerBegin(const Contact2D& contact) override;
};

} // namespace game
