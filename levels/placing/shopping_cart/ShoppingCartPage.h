#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/puzzle/SlotInReach.h"

namespace game {

/// Goods drop onto the belt two at a time, and each is packed into its own spot in a shopping cart: the next two come
/// when every good shown so far is packed, and the level is won when all are.
class ShoppingCartPage : public UILevel {
    void OnStart() override;
    void OnUpdate() override;

    /// Goods not yet shown, in child order, and those shown.
    std::vector<Ref<Node>> itemList;
    std::vector<Ref<Node>> outList;
};

/// One good. It is packed while it rests within reach of the spot that bears its name.
class ShoppingItemController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool isOk = false;
    /// Reaches from its middle to just above its bottom: whether it stands on something, for the landing sound.
    float raycastDistance = 1;

    void Describe(Fields& fields) override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
    /// Turns it upright in a quarter of a second.
    Routine RotateCoroutine();
    void PlayPickSound();

    Ref<Body2D> rb;
    Ref<ShoppingCartPage> page;
    Vec2 posDelta;
    bool isDown = false;
    std::string restingLayer;
    /// Its own spot, while it rests there.
    SlotInReach spot;
};

} // namespace game
