#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace game {

/// A coin machine seen up close: coins come one at a time onto its tray, and each one that is dropped edge-on into
/// the slot in the tray lights off one lamp of its panel. When every lamp is out, the level is won.
class CoinPage2 : public GameLevel {
protected:
    void OnCreate() override;
};

/// The point where the coins appear. It hands each new coin the tray, the walls and the slot, and counts the coins
/// that are used up.
class CoinGeneratorController2 : public Controller {
public:
    Ref<Node> coinPfb;
    int maxCoinNum = 5;
    Ref<Collider2D> ground;
    Ref<Node> leftWallTrans;
    Ref<Node> rightWallTrans;
    Ref<Node> groundTrans;
    Ref<Node> holeTrans;
    Ref<CoinPage2> page;
    Ref<Node> currentCoin;
    int currentNum = 0;
    /// While set, no coin comes and nothing is counted.
    bool passLevel = false;

    void Describe(Fields& fields) override;
    void GenerateCoin();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A coin: picked up from the tray, it tilts back and dangles near the tray and turns edge-on when lifted high; let go
/// over the slot while edge-on, it falls through.
class CoinController2 : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// The impulse of a throw along each axis, for a direction of length 1.
    Vec2 basicThrowForce{8, 14};
    /// The gravity scale of a coin let go.
    float fallGravity = 2.5f;
    Ref<Node> coinShadow;

    Ref<Collider2D> ground;
    Ref<Node> leftWallTrans;
    Ref<Node> rightWallTrans;
    Ref<Node> groundTrans;
    Ref<Node> holeTrans;

    bool isPass = false;
    bool isVertical = false;
    bool isAboveHole = false;
    bool canInteractive = false;

    void Describe(Fields& fields) override;
    /// Where a coin dragged towards `mousePosition` may be: between the walls and above the tray, or held to the slot's
    /// line while it is going in.
    Vec3 MousePositionRangeCheck(Vec3 mousePosition, bool isInHole) const;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnCollisionBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void TurnEdgeOn();
    void ShowShadow(float floorY);
    void Rest();
    void TiltBack();
    void FollowMotion(Vec2 motion);
    void Throw();
    void PauseSwing();

    Ref<Body2D> rb;
    Tween swingSeq;
    Tween verticalToSwingTween;
    Ref<Node> currentShadow;
    Vec2 lastMousePosition;
    /// The pointer's motion over the last frame in which it was held.
    Vec2 lastMove;
    float stillSeconds = 0;
    float t = 0;
    bool isThrow = false;
    bool backwardComplete = false;
    /// A press of the finger that is down was taken: only its release throws.
    bool isHeld = false;
    Vec2 posDelta;
};

} // namespace game
