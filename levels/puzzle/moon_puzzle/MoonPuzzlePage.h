#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/RawImage.h"
#include "framework/Framework.h"

namespace game {

/// Five strips of one moonlit picture, each scrolled sideways within its frame until the picture is whole.
class MoonPuzzlePage : public UILevel {
public:
    /// Wins once the first five children are all strips that have settled in line.
    void CheckWin();
};

/// One strip. Its picture repeats, so it scrolls without end; let go close to the line, it settles there.
class MoonPuzzlePieceController : public Controller, public PressHandler, public DragHandler {
public:
    bool isOk = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void SetOffset(float x);
    /// Overshoots to the other side, then comes to rest on the line.
    Routine Settle();
    /// Eases the offset over one frame after another, at `rate` of the way a second.
    Routine SlideTo(float from, float to, float rate);

    Ref<RawImage> rawImage;
    /// The window on the picture; its x is how far the strip is scrolled.
    Rect originRect;
    Ref<MoonPuzzlePage> page;
    /// Pointer travel since the last scrolling sound.
    float deltaDistance = 0;
    RoutineHandle settling;
};

} // namespace game
