#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Eighteen goods are stocked onto their own places of a shop's shelves; let go, they fall until something holds them.
class GoodsShelvesPage : public UILevel {
public:
    static constexpr int goodsTotal = 18;

    /// How many goods lie in their places right now.
    int goodsCount = 0;
    /// The sorting order and the depth of the next good picked up, so that it lies in front.
    int sortID = 20;
    int ZDepth = -1;

private:
    void OnUpdate() override;
};

/// One good. A place that holds it takes its name after the place's own, "milk_milk2", and no other good of that
/// place settles there until it has left.
class GoodsController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    std::string pickSfx;
    std::string putSfx;
    /// The name of its places; it holds no "_".
    std::string TriggerName;

    bool isOk = false;

    void Describe(Fields& fields) override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    std::string HeldName() const { return TriggerName + "_" + node->name; }

    bool lastIsOk = false;
    bool isDown = false;
    /// It has been pulled onto its place and has not left it since.
    bool isIn = false;
    Vec2 posDelta;
    float downLimit = 0, upLimit = 0, leftLimit = 0, rightLimit = 0;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Ref<UIDepth> uIDepth;
    Ref<GoodsShelvesPage> page;
};

} // namespace game
