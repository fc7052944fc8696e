#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Oranges and leaves hang on the branches of a tree. Pulled far enough, a branch bends and lets go of what was pulled;
/// an orange then follows the finger and falls heavily. Twenty-three oranges in the glass jar win.
class PickFruitPage : public UILevel {
public:
    /// Oranges in the jar.
    int count = 0;
};

/// What hangs on a branch and is torn off by a long enough pull: the branch bends with the pull and springs back.
class BranchPull {
protected:
    /// How far the finger must move from the press, in screen pixels, to tear it off.
    float fallDistance = 0;
    bool isFallFromTree = false;
    /// The press, in screen pixels.
    Vec2 startPos;

    /// Whether the pull has gone far enough; until then the branch bends one degree for every 30 pixels.
    bool Pulled(Ref<Node> item, Vec2 pointer) const;
    /// Springs the branch back, and moves the item up to the branch's parent.
    static void TearOff(Ref<Node> item, Body2D& body);
    static void SpringBack(Ref<Node> branch, float seconds);
};

/// One orange, a child of its branch.
class PickFruitController : public Controller,
                            public ColliderPointerHandler,
                            public ContactHandler2D,
                            protected BranchPull {
public:
    /// In the jar; it no longer reacts.
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;

protected:
    void OnCreate() override;

private:
    Ref<PickFruitPage> page;
    Ref<Body2D> rb;
    /// From the finger to the orange, in the world.
    Vec2 posDelta;
};

/// One leaf, a child of its branch: torn off, it flutters down and is gone once out of sight.
class PickFruitLeafController : public Controller, public ColliderPointerHandler, protected BranchPull {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Body2D> rb;
};

} // namespace game
