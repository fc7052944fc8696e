#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/RawImage.h"
#include "framework/Framework.h"

namespace game {

/// A pile of stars whose lower halves are scrolled until they match their upper halves; each matched star bursts,
/// and the last one, "Star06", wins.
class StarPuzzlePage : public UILevel {};

/// One star, with the children "StarUp" and "StarDown".
class StarPuzzleController : public Controller {
public:
    /// The offset at which the lower half's picture matches the upper half.
    float targetXPos = 0;

    /// Shakes the star, breaks it in two and sends the halves flying.
    void Boom();

    void Describe(Fields& fields) override;

private:
    /// The lower half, which scrolls its picture sideways under the finger.
    class DownMono : public Controller, public PressHandler, public DragHandler {
    public:
        void OnPointerDown(const PointerEvent& event) override;
        void OnDrag(const PointerEvent& event) override;
        void OnPointerUp(const PointerEvent& event) override;

    private:
        void OnCreate() override;
        void OnUpdate() override;
        void SetOffset(float x) { rawImage->uvOffset.x = x; }
        float Offset() const { return rawImage->uvOffset.x; }
        Routine Settle();

        bool isBoom = false;
        Ref<StarPuzzleController> controller;
        Ref<RawImage> rawImage;
        /// How long the held finger has rested.
        float timer = 0;
        Vec2 lastPos;
        bool isDown = false;
        float startX = 0;
        bool isPlaySFX = false;
        RoutineHandle settling;
    };

    void OnCreate() override;
    Routine Rumble();
};

} // namespace game
