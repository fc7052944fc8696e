#pragma once

#include <vector>

#include "engine/effects/Line.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A hand holds a floppy thread beside a needle. Steering the thread's tip through the eye wins: the hand lifts, the
/// thread straightens and slides through.
class ThreadingPage : public UILevel {
public:
    Ref<Node> line;
    std::vector<Ref<Node>> bones;
    std::vector<Vec3> originPos;
    std::vector<float> originAngles;

    void CheckWin();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<Line> thread;
    /// Where the thread leaves the fingers, in the hand's space.
    Vec3 pinch;
};

/// The hand, which chases the finger a share of the way each step and stays put when let go.
class ThreadingController : public Controller, public PressHandler, public DragHandler {
public:
    class LineHeadMono;

    Ref<ThreadingPage> page;
    Ref<Node> rt;
    Ref<Body2D> rb;
    Ref<Node> touchRt;
    float minX = 0;
    Vec3 targetPos;
    bool isDown = false;
    Vec3 posDelta;
    bool isPlayedSFX = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Follow();
};

/// The thread's tip: it sounds where it knocks against things and knows the needle's eye and what lies beyond.
class ThreadingController::LineHeadMono : public Controller, public ContactHandler2D {
public:
    Ref<Body2D> rb;
    bool isWin = false;
    bool isCrossed = false;

    void OnTriggerBegin(const Contact2D& contact) override;
    void OnCollisionBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;

private:
    Ref<ThreadingPage> page;
};

} // namespace game
