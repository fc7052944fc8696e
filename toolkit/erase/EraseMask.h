#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"
#include "toolkit/erase/ErasablePicture.h"

namespace game {

/// A picture that the finger clears at once along a smoothed path, until `rate` per cent of all its texels are clear.
class EraseMask : public Controller, public PressHandler, public DragHandler {
public:
    bool isStartEraser = false;
    bool isEndEraser = false;
    Signal<> eraserStartEvent;
    Signal<> eraserEndEvent;
    /// Its own image unless set.
    Ref<Graphic> uiTex;
    /// The brush's radius, in texels.
    int brushSize = 50;
    /// The percentage of all texels that finishes it.
    int rate = 90;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    /// `segments` + 1 points of the quadratic curve from `mid` to `end`, with `start` as its control point.
    std::vector<Vec2> Bezier(Vec2 start, Vec2 mid, Vec2 end, int segments) const;
    /// Measures the share cleared, and finishes once it reaches `rate`.
    void getTransparentPercent();

protected:
    void OnCreate() override;
    bool IsIdle() const { return isEndEraser || IsGameLevelPaused(); }
    /// One round stamp; texels whose alpha is above `threshold` are cleared and counted.
    void CheckPoint(Vec2 screenPos, float threshold = 0);

    /// The previous erasing point, and the control point of the next curve.
    Vec2 lastPos, penultPos;
    /// False until the first drag after a press.
    bool twoPoints = false;
    /// Pointer travel below which a drag erases nothing.
    float distance = 0.5f;

private:
    ErasablePicture picture;
    float maxColorA = 0;
    float colorA = 0;
    /// The last percentage measured.
    double fate = 0;
    float radius = 12;
    RoutineHandle percentCheck;
};

/// An EraseMask that sounds like a brush.
class SmearEraseMask : public EraseMask {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 lastMousePos;
};

/// A mask that is painted over rather than rubbed: stamps are not joined by curves, and faint texels stay.
class PaintingEraseMask final : public EraseMask {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;

private:
    Vec2 lastMousePos;
    bool isdrag = false;
};

} // namespace game
