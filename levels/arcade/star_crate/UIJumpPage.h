#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
class Skeleton;
} // namespace engine

namespace game {

class Actor_JumpController;

/// A chick walks to and fro under a star crate between two pillars; a tap makes it hop. Butting the crate from below
/// gives four coins and then a mushroom, which slides off and drops; the chick that eats it grows, and only then do
/// butts crack the crate, the fourth shattering it for the win.
class UIJumpPage : public UILevel, public PressHandler {
public:
    Ref<Skeleton> spine_actor;
    Ref<Image> boxImage;
    Ref<Skeleton> spine_coin;
    Ref<Node> mushroomRect;
    SpritePtr spr_2, spr_3, progressLight;
    int Count = 0;
    int breakCount = 0;

    void OnPointerDown(const PointerEvent& event) override;
    /// One butt on the crate.
    void PlayAnimation();

protected:
    void OnCreate() override;

private:
    void BringOutMushroom();
    /// Lets go of the first pieces of a stage, which fly off and are gone.
    void ReleasePieces(Ref<Node> stage, int count);
    void Release(Ref<Node> piece);

    Ref<Node> box;
    Ref<Actor_JumpController> actor;
};

/// The chick: it walks until it hops, turns at the pillars, butts the crate and grows on the mushroom.
class Actor_JumpController : public Controller, public ContactHandler2D {
public:
    Ref<UIJumpPage> page;
    Ref<Body2D> rig2D;
    Ref<Skeleton> spine_actor;
    float speed = 5;
    Vec3 direction{-1, 0, 0};
    Vec3 lastDir{-1, 0, 0};
    bool isJump = false;
    bool isStop = false;
    bool isLarge = false;

    void Describe(Fields& fields) override;
    void Jump();
    void OnCollisionBegin(const Contact2D& contact) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Grow(Ref<Node> mushroom);
};

} // namespace game
