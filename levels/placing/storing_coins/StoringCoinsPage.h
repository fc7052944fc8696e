#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class StoringCoinsMoneyCardController;

/// A wallet is tidied: coins go into the purse "CoinWallet", notes and cards into free pockets of their kind
/// ("MoneyWallet…", "CardWallet…"). One thing is held at a time. Won when every coin is in the purse and every note and
/// card has been let go in a pocket.
class StoringCoinsPage : public UILevel {
public:
    /// The sorting order of the next thing picked up.
    int sortNum = 101;
    float scaleFactor = 1;
    /// The one thing held.
    Ref<Node> currentObj;

    /// Whether a coin lies over the purse; then it goes behind the purse's front.
    bool IsCoinInPocket(const Ref<Node>& coin);
    /// Lets a note or card enter the first free pocket of its kind that holds its middle.
    void CheckPocket(StoringCoinsMoneyCardController& thing);
    void CheckWin();

private:
    void OnCreate() override;
};

/// One coin. Let go over the purse, or dragged down to its bottom, it drops in for good.
class StoringCoinsController : public Controller, public PressHandler, public DragHandler {
public:
    bool isOk = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<StoringCoinsPage> page;
    Ref<UIDepth> uIDepth;
    Ref<Node> coinWalletRt;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    bool isEnterArea = false;
    bool islastEnterArea = false;
    Vec2 posDelta;
};

/// One note or card, named "Money_…" or "Card_…". A pocket that catches it holds it: it slides to the pocket's
/// middle, moves only up and down, and leaves when pulled out over the top.
class StoringCoinsMoneyCardController : public Controller, public PressHandler, public DragHandler {
public:
    bool isOk = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void EnterPocket(const Ref<Node>& pocket, Rect limits);

private:
    void OnCreate() override;
    void OnStart() override;
    /// Keeps it in the pocket's middle, or catching up with the finger.
    Routine MoveCoroutine();
    void ResetLimit();

    Ref<StoringCoinsPage> page;
    Ref<UIDepth> uIDepth;
    /// The anchored position's limits: the screen, or the pocket that holds it.
    float maxX = 0, minX = 0, maxY = 0, minY = 0;
    Ref<Node> currentPocket;
    /// The pocket sound may still play for this entry.
    bool playSFX = false;
    bool isEnterPocket = false;
    Vec2 posDelta;
    bool isDown = false;
    /// Where the finger wants it, in the world.
    Vec2 recordPos;
    /// It is catching up with the finger.
    bool isAnim = false;
};

} // namespace game
