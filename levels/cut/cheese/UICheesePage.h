#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

/// A block of cheese and a grater: lift the cheese off its plate and rub it down the grater until a tenth is left.
class UICheesePage : public UILevel {
public:
    Ref<Node> toolRect;
    /// One shred, inactive, copied onto the grater now and then.
    Ref<Node> cheeseChip;

    void CreateCheeseChip();

private:
    void OnCreate() override;
};

/// The cheese: weightless once taken, kept above the middle of the screen once it has left its plate, and worn away
/// from its right end by every downward stroke along the grater.
class CheeseController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnCollisionStay(const Contact2D& other) override;
    void OnCollisionEnd(const Contact2D& other) override;
    void Grate();

    Ref<UICheesePage> page;
    Ref<Image> img_cheese;
    Ref<Node> shadow;
    Ref<Image> img_shadow;
    Ref<Collider2D> boxCollider;
    Ref<Body2D> rig2D;
    Ref<Node> target;
    Vec2 posDelta;
    bool isHeld = false;
    bool lockedY = false;
    float boundY = 0;
    Vec3 lastTransPos;
    bool firstSound = true;
};

} // namespace game
