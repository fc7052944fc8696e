#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class InsertIceCreamController;

/// Ice-cream bars stand in a row of slots of a freezer, some in the wrong ones. A bar pulled up out of its slot and
/// carried near the mouth of a free one is caught by it, and a bar let go drops into the last slot that caught it.
/// A slot that a bar holds is named its own name, "_" and the bar's; one spare slot lets the bars change places.
class InsertIceCreamPage : public UILevel {
public:
    /// The bar held now; one at a time.
    Ref<InsertIceCreamController> currentIce;
    /// The children whose names hold "Slot", in order.
    std::vector<Ref<Node>> slots;

    /// Lets the slots near the bar catch it, and one whose mouth it is in take it into its run.
    void CheckRange(InsertIceCreamController& bar);
    /// Judges every bar by the slot it holds, and wins when each holds its own.
    void CheckWin();

private:
    void OnCreate() override;
};

class InsertIceCreamController : public Controller, public PressHandler, public DragHandler {
public:
    /// It holds a slot whose name begins with its own.
    bool isOk = false;

    /// Takes the slot, freeing the one before, with the run of the bar inside it.
    void SetLimit(float newFixedX, float newMaxY, float newMinY, Ref<Node> slot);
    /// Runs up and down in the slot from now on.
    void EnabledLimit(int order);
    /// Whether it holds a slot whose name begins with its own.
    bool IsRight() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnStart() override;
    /// Takes the slot it was caught by, if that is free.
    void Claim();
    void Free();
    /// Drops from the mouth to the bottom of its slot.
    void SlideDown();
    void Land();

    Ref<InsertIceCreamPage> page;
    Ref<UIDepth> uIDepth;
    Vec2 posDelta;
    bool playOneceSFX01 = false;
    Ref<Node> currentSlot;
    bool isLimit = false;
    float fixedX = 0, maxY = 0, minY = 0;
};

} // namespace game
