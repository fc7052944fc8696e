#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A sealed bag of salt hangs over a bottle that slides to and fro. Tearing the strip off opens the bag, which pours
/// grains while it is steered over the bottle; once the bottle is full it stops in the middle, and capping it wins.
class PooringSaltPage : public UILevel {
public:
    std::vector<Ref<Node>> saltObjs;
    /// Every grain made so far; a grain is free while it is switched off.
    std::vector<Ref<Node>> saltPool;

    /// The next grain to pour: a free one switched on, or a new one.
    Ref<Node> GetSalt();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine FillPool();
    Ref<Node> MakeSalt();
};

/// The bag: it pours once opened, and can then be moved along the top of the screen.
class PooringSaltBagController : public Controller, public PressHandler, public DragHandler {
public:
    Ref<PooringSaltPage> page;
    Ref<Node> rt;
    Ref<Node> saltOutRt;
    bool isReleased = false;
    float scaleFactor = 1;
    Vec2 posDelta;
    bool isDown = false;

    void ReleseSalt();
    void StopReleseSalt();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Routine Pour();
};

/// The tear strip across the bag's spout.
class PooringSaltBagDownController : public Controller, public DragHandler {
public:
    Ref<Image> mainImg;
    Ref<Image> backImg;
    int direction = 1;
    bool isFillFull = false;

    void FillFull();
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
};

/// A grain, which frees itself once it has fallen out of sight.
class PooringSaltController : public Controller {
public:
    Ref<Node> rt;
    float scaleFactor = 1;
    float minY = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The bottle: it slides from side to side and counts what enters its mouth.
class PooringSaltBottleController : public Controller, public ContactHandler2D {
public:
    Ref<Body2D> rb;
    bool isOK = false;
    int enterCount = 0;

    void MoveAnim();
    void OnTriggerBegin(const Contact2D& contact) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void HeadForMiddle();
    Tween MoveX(float x, float seconds);
};

/// The cap, which goes on once the bottle stands still in the middle.
class PooringSaltCoverController : public Controller, public PressHandler, public DragHandler {
public:
    bool canMove = false;
    bool isOk = false;
    Ref<Node> rt;
    float scaleFactor = 1;
    Ref<UIDepth> uIDepth;
    Ref<PooringSaltPage> page;
    Vec2 posDelta;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    bool IsLocked() const;
};

} // namespace game
