#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class PenguinTrampolinePage;

/// The trampoline: slides sideways under the finger and throws a landing penguin back up.
class PenguinTrampolineController : public Controller,
                                    public PressHandler,
                                    public DragHandler,
                                    public ContactHandler2D {
private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    bool IsIgnored() const;

    Ref<PenguinTrampolinePage> page;
    Ref<Node> rt;
    Ref<Body2D> rb;
    Ref<Node> touchRt;
    Ref<Node> shadowRt;
    Vec3 posDelta;
};

/// A fish crossing the sky from left to right, perhaps with a rest on the way.
class PenguinTrampolineFishController : public Controller {
public:
    void Move();

private:
    void OnCreate() override;
    void SwimOut(float seconds);

    Ref<PenguinTrampolinePage> page;
    Ref<Node> rt;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

/// The penguin: leans into its flight, eats the fish it meets on the way up and drops in again when it falls past.
class PenguinTrampolinePenguinController : public Controller, public ContactHandler2D {
public:
    void GrowUp(float ratio);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void Show(const Ref<Node>& picture);
    Routine Turn();

    Ref<PenguinTrampolinePage> page;
    Ref<Node> rt;
    Ref<Body2D> rb;
    Ref<Node> state;
    Ref<Node> upObj;
    Ref<Node> downObj;
    Ref<Node> eatObj;
    bool isEating = false;
    float targetAngle = 0;
};

/// Slide a trampoline so that a bouncing penguin eats thirty fish on its way up.
class PenguinTrampolinePage : public UILevel {
public:
    void Describe(Fields& fields) override;
    void EatFish();
    void FishDestory();
    void JumpParticle(Vec3 at);
    Vec2 VisibleSize() const;

    int fishCount = 30;
    int currentFishCount = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Shoal();
    Routine Splash(Vec3 at);

    float scaleFactor = 1;
    Ref<PenguinTrampolinePenguinController> penguinController;
    Ref<Node> fishObj;
    Ref<Node> par;
};

} // namespace game
