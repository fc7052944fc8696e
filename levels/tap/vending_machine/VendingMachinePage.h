#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
} // namespace engine

namespace game {

/// A drinks machine on a street corner. Five coins lie on the pavement; each dragged into the slot lights a lamp of
/// the count, and the fifth sets the sign's lights running, after which the drink that was paid for jams against its
/// spiral. Ten blows to the machine shake it loose and it drops into the tray.
class VendingMachinePage : public UILevel {
public:
    /// The coins the machine takes: one for each lamp of the count.
    static constexpr int coinsWanted = 5;

    /// A coin has slid in. Any after the fifth is swallowed and counts nothing.
    void AddOneCoin();
    /// The drink comes loose and falls.
    void FallItem();
    /// The stuck drink.
    Ref<Node> Item() const { return targetItem; }

    Ref<Node> currentObj;
    int sortId = 15;
    Ref<Node> coinInRt;
    bool isCoinComplete = false;

private:
    void OnCreate() override;
    Routine LightChase();
    Routine Sparks();

    Ref<Node> targetItem;
    Ref<Node> lights;
    Ref<Node> parObj;
    Vec2 parPos;
    int coinCount = 0;
};

/// A coin: picked up it turns on edge, over the slot's mouth it is held to the slit, and pushed down or let go there
/// it slides in. Let go anywhere else it drops to the pavement.
class VendingMachineCoinController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void PushIn();

private:
    void OnCreate() override;
    bool IsHeldHere() const;

    Ref<VendingMachinePage> page;
    Ref<UIDepth> uIDepth;
    Ref<Body2D> rb;
    Ref<Node> up;
    Ref<Node> down;
    bool isOk = false;
    bool isIn = false;
    Vec2 posDelta;
};

/// The machine, which takes the blows once the drink is stuck.
class VendingMachineController : public Controller, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<VendingMachinePage> page;
    int count = 0;
};

} // namespace game
