#pragma once

#include "engine/input/Handlers.h"
#include "toolkit/erase/StainEraser.h"

namespace game {

/// A picture that the finger fades away, a share of alpha at a time, until nearly all of it has gone; it reports its
/// progress as it goes.
class EraseTransparentMask : public StainEraser, public PressHandler, public DragHandler {
public:
    /// From the first erasing drag of a press until the finger lifts.
    bool isErase = false;
    /// Pointer travel, in pixels, below which a drag erases nothing.
    float eraseDistance = 0.5f;
    /// Erases along a curve from the previous point too.
    bool useBezier = false;

    Signal<> OnBeginEraseFunc;
    Signal<float> OnEraseFunc;
    Signal<> OnEndEraseFunc;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    virtual void OnBeginErase() { OnBeginEraseFunc(); }
    virtual void OnErase(float ratio) { OnEraseFunc(ratio); }
    virtual void OnEndErase() { OnEndEraseFunc(); }

private:
    void OnWatchStart() override { OnBeginErase(); }
    void OnProgress(float ratio) override { OnErase(ratio); }
    void OnComplete() override { OnEndErase(); }
    bool IsIdle() const { return isComplate || IsGameLevelPaused(); }

    /// Pixels of travel for each segment of the curve.
    float radius = 15;
    /// The previous erasing point, and the control point of the next curve.
    Vec2 midPos, startPos;
    /// False until the first drag after a press.
    bool allowDraw = false;
    Vec2 lastMousePos;
};

} // namespace game
