#pragma once

#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

class UIFlappyBirdPage;

/// The bird bobs up and down in place; it counts the gaps it passes and falls when it touches a pipe.
class BirdController : public Controller, public ContactHandler2D {
public:
    void BirdFly();
    void ReStart();

    float upPos = 0;
    float downPos = 0;
    float time = 0.5f;
    int Count = 0;

private:
    void OnCreate() override;
    void OnTriggerEnd(const Contact2D& contact) override;
    void OnCollisionBegin(const Contact2D& contact) override;
    void Flap();

    Ref<UIFlappyBirdPage> page;
};

/// One section of a pipe: the upper one can only be pushed up and the lower one only down, to open the gap.
class WaterPipe_FlappyBirdController : public DragComponent {
public:
    void ReStart();

private:
    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrag() const;

    Ref<UIFlappyBirdPage> page;
    Vec2 defaltPos;
};

/// The scenery with its pipes slides past a bird that bobs in place; drag the pipes apart so that it flies through ten
/// gaps. A bird that touches a pipe counts a failure and the scene starts over.
class UIFlappyBirdPage : public UILevel {
public:
    void Describe(Fields& fields) override;
    void Fail();
    void ReStart();

    bool IsFail = false;
    bool Running = false;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<Node> background;
    Ref<BirdController> bird;
    std::vector<Ref<WaterPipe_FlappyBirdController>> sections;
    float speed = 10;
    bool end = false;
};

} // namespace game
