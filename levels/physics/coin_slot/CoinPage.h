#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// The top of a tin money box, close up, with its slot in the middle. Coins drop in one at a time; tossed up they turn
/// edge-on, and one that comes down edge-on over the slot slides in. Eight fill the bar.
class CoinPage : public UILevel {
public:
    /// The height of the slot's mouth.
    float underY = 0;
    Ref<Node> underRt;
    Ref<Node> shadowRt;
    Ref<Node> coinPrefab;
    Ref<Image> fill;
    int count = 0;

    /// Counts a coin that went in, and brings the next one or wins.
    void AddCoin();
    void CreateCoin();

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// A coin: held, it follows the finger; let go, it is flung the way the finger last moved. High above the box it
/// travels edge-on; coming down into the box's band lined up with the slot it goes in, and otherwise it tips flat.
class CoinController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    bool isOk = false;
    Ref<CoinPage> page;
    Ref<Body2D> rb;
    Ref<Node> rt;
    Ref<UIDepth> uIDepth;
    std::vector<Vec2> lastPosList;
    bool isDown = false;
    Vec2 posDelta;
    PointerEvent pointerData;
    /// The height of the band above the slot in which a coin is low.
    float basicDistance = 350;
    bool isUpper = false;
    bool isCenter = false;
    bool lockX = false;

    void Describe(Fields& fields) override;
    void ShakeAnim();
    /// Keeps the last ten pointer positions.
    void RecordLastPos(Vec2 position);
    /// The newest sample that is not `position`, or `position`.
    Vec2 GetLastPos(Vec2 position) const;
    void PushCoin();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    float Height() const { return node->AnchoredPosition().y; }
    bool IsLow() const { return Height() <= page->underY + basicDistance; }
    /// Its turn, from -180 to 180.
    float Turn() const;
};

} // namespace game
