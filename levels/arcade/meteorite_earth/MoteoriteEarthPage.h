#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

class MoteoriteEarthPage;

/// The progress bar of the twenty seconds: a fill, and a little clock riding its end that turns into a tick.
class TimerSliderController : public Controller {
public:
    float progress = 0;
    bool isCompleted = false;

    void ResetTimer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void PlaceHandle();

    Ref<Image> fill;
    Ref<Node> handle;
    Ref<Image> circleFill;
    Ref<Node> pointer;
    Ref<Node> ok;
    Ref<Node> center;
};

/// The Earth: it sleeps, wakes to an alarm and can then be dragged; a meteorite that strikes it blows it up.
class MoteoriteEarthController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    void Describe(Fields& fields) override;
    void PlayIdleAnim();
    void HurtAndBoom();
    void ResetGame();

    Ref<Image> warnImg;
    bool isAwake = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    bool TakesTouch() const;
    Routine WakeUp();
    Routine Explode();

    Ref<Skeleton> sg;
    Ref<Skeleton> boomSg;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Ref<MoteoriteEarthPage> page;
    bool isDown = false;
    Vec2 posDelta;
};

/// Throws meteorites at the middle of the screen from all four sides, one or two at a time.
class MoteoriteGenerator : public Controller {
public:
    void StartGenerateMoteorite();
    void StopGenerateMoteorite();
    void GeneratMoteorite();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Throwing();

    std::vector<Ref<Node>> moteorites;
    Ref<MoteoriteEarthPage> page;
};

/// A meteorite in flight, straight at its target; it ends the try when it strikes the Earth.
class MoteoriteMono : public Controller, public ContactHandler2D {
public:
    void StartMove(Vec2 targetPoint);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollisionBegin(const Contact2D& contact) override;

    Ref<MoteoriteEarthPage> page;
    Vec2 target;
    float speed = 0;
    bool isMoving = false;
};

/// Keep the Earth clear of the meteorites for twenty seconds; a hit counts a failure and starts the time again.
class MoteoriteEarthPage : public UILevel {
public:
    void GameStart();
    void GameEnd();
    void AddMoteoriteToList(const Ref<Node>& m);
    void RemoveMoteoriteFromList(const Ref<Node>& m);
    void DestoryAllMoteorite();
    /// The visible canvas, in canvas units.
    Vec2 VisibleSize() const;

    Ref<TimerSliderController> timerSlider;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<MoteoriteGenerator> generator;
    std::vector<Ref<Node>> usedMoteorites;
    float winTime = 20;
    float winTimer = 0;
    bool canTimer = false;
    float scaleFactor = 1;
};

} // namespace game
