#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/Framework.h"

namespace game {

/// A piggy bank is fed coins, one denomination at a time: ten of 1, six of 5, two of 10, and the one of 100, which
/// wins. A coin of the denomination it wants, brought over its slot, slips in behind it; sunk below the line inside it,
/// it is counted. After each denomination the pig grows.
class PigMoneyJarPage : public UILevel {
public:
    Ref<Node> pigRt;
    /// The line inside the pig below which a coin counts as dropped in.
    Ref<Node> pigMaskRt;
    /// The mouth of the slot.
    Ref<Node> pigEnterRt;
    /// An empty node that turns world positions into the page's anchored ones.
    Ref<Node> convertRt;
    int coinNum = 0;
    /// The name of the coins that the pig takes now.
    std::string currentStage = "Coin1";

    /// Counts a coin that has dropped in.
    void GiveCoin(const std::string& coinName);
    /// A world position in the page's anchored units.
    Vec2 ToAnchored(Vec3 world);

private:
    void OnCreate() override;
    void OnStart() override;
    /// One idle move of both pupils; it starts the next when it ends.
    void EyeAnim();
    /// The rising sound of the pig's growth.
    Routine ProgressSFXCoroutine();

    Ref<Node> eyeBlack01;
    Ref<Node> eyeBlack02;
};

/// One coin, named after its denomination. Dragged, it follows the finger; let go, it falls. In the slot it moves
/// only up and down the slot's middle, and lies behind the pig.
class PigMoneyJarController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    Ref<PigMoneyJarPage> page;
    Ref<UIDepth> uIDepth;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    float scaleFactor = 1;
    bool isEnter = false;
    Vec2 lastAnchorPos;
    bool isDown = false;
    /// The coin's world position less the finger's at the press.
    Vec2 posDelta;
    /// The finger's last screen position.
    Vec2 eventPosition;
};

} // namespace game
