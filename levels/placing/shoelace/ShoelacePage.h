#pragma once

#include "engine/effects/Line.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A sneaker to lace: the tip of the lace is drawn through twelve eyelets in one drag, over and under the shoe in turn.
class ShoelacePage : public UILevel {};

/// The tip of the lace. Each eyelet that it passes through starts a new length of lace, on the other side of the shoe.
class LaceController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// The eyelet numbers in the order that laces the shoe.
    std::vector<int> winRoad;
    /// The length of lace whose end follows the tip.
    Ref<Line> lr;
    /// The first length, then each eyelet threaded, the last on top.
    std::vector<Ref<Node>> laces;
    Ref<ShoelacePage> page;
    /// The band that the tip keeps to while it is under the shoe, in world units.
    float leftX = 0;
    float rightX = 0;
    /// Over the shoe rather than under it.
    bool isFront = true;
    Vec2 originPos;
    /// Clear while the tip travels back after being let go.
    bool isAnimEnd = true;
    Ref<Skeleton> sg;
    bool willWin = false;
    /// An eyelet may be threaded or unthreaded: cleared by each, and set again once the tip leaves any eyelet.
    bool canCheck = true;

    void Describe(Fields& fields) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void CheckWin();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D&) override { canCheck = true; }
    Routine ReturnCoroutine();
    Routine MoveTipTo(Vec2 target);
    Routine FinishLacing();
    float SideZ() const;
};

} // namespace game
