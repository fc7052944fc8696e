#pragma once

#include <vector>

#include "engine/effects/Line.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/ui/RawImage.h"
#include "framework/Framework.h"

namespace game {

/// A ball of yarn rolls away across the rug, unwinding its thread. Dragging it back along the thread winds it up; the
/// thread may never grow much longer than the shortest it has been.
class RollYarnPage : public UILevel {
public:
    /// The thread's path from its tied end in the basket, in the thread's own space; the last point is its loose end.
    std::vector<Vec2> segPosList;
    Vec2 currentSeg;
    bool animEnd = false;
    /// In world units.
    float minDistance = 0;
    Ref<Line> yarnLR;
    Ref<Node> yarn;

    void RefreshYarnLine(int refreshCount);
    void SetCurrentScale(int count);
    /// The thread's length, in world units, if its end were pulled to a world point.
    float GetDistance(Vec2 lastPoint) const;
    void CreatNewSegment(Vec2 position);
    void RemoveSegment();
    void StartAnim();

    /// A point of the thread in the world, and back.
    Vec2 ToWorld(Vec2 point) const { return yarnLR->node->ToWorld(point); }
    Vec2 FromWorld(Vec2 point) const { return yarnLR->node->ToLocal(point); }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnExit() override;
    void OnDestroy() override;

private:
    Routine OpeningRoll();
    void KeepCameraSize();

    /// The short stretch of thread from its loose end to the ball, and the ball's shadow.
    Ref<Line> tail;
    Ref<Node> shadow;
};

/// The ball: it scrolls its strands as it moves, hums as it rolls, and is dragged by the finger while the thread
/// allows.
class YarnController : public Controller, public ColliderPointerHandler {
public:
    Ref<RawImage> lineRawImg;
    Ref<RollYarnPage> page;
    Ref<Body2D> rb;
    Vec2 lastPoint;
    Vec2 uvLastPos;
    float timer = 0;
    Vec2 lastPos;
    Vec2 framePosDelta;
    /// The speed, in world units a second, at which the rolling sound is at full volume.
    float endvelocity = 2;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;

    /// Turns the strands by a movement of the ball, in world units.
    void ScrollBy(Vec2 shift);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    bool isHeld = false;
    /// Where the last accepted drag step sends the ball during the next physics step; further steps of the same
    /// finger before then go on from there.
    std::optional<Vec2> pendingTarget;
};

} // namespace game
