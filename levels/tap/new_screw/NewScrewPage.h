#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
class Collider2D;
class RawImage;
} // namespace engine

namespace game {

class NewScrewController;

/// Screws hang from the shelf board under the ceiling. The power screwdriver, held with its bit on a screw's head,
/// drives that screw up into the board until only its head shows; when every screw is in, the screwdriver drops and
/// the level is won.
class NewScrewPage : public UILevel {
public:
    /// The free area, in the page's anchored units: the whole width, and from the floor up to the board.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::vector<Ref<NewScrewController>> screwControllers;

    void CheckWin();
    /// The first screw not yet in whose head lies within reach of the bit's tip; it starts turning.
    Ref<NewScrewController> CheckHead(Vec2 tip);

private:
    void OnCreate() override;
    void OnStart() override;
};

/// A screw: turned by the bit, it climbs into the board at an even pace until its head meets the board.
class NewScrewController : public Controller {
public:
    Ref<NewScrewPage> page;
    bool isOk = false;

    /// The middle of its head, at its lower end.
    Vec2 GetHeadAnchorPos() const;
    void StartTighten();
    void StopTighten();

private:
    void OnCreate() override;
    Routine TightenCoroutine();

    /// The thread, whose picture runs as the screw turns.
    Ref<RawImage> rawImg;
    float headHeight = 0;
};

/// The power screwdriver: picked up it stands upright and follows the finger; its bit stays on a screw's head while
/// it drives that screw, and let go it drops.
class NewScrewDirverController : public Controller, public PressHandler, public DragHandler {
public:
    /// From its position up to the tip of its bit.
    float headYDelta = 525;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void StartTighten();
    void StopTighten();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine DragCoroutine();
    Routine TightenCoroutine();
    /// Back in front of the screws, and no longer driving one.
    void LetGoOfScrew();

    Ref<NewScrewPage> page;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Ref<RawImage> rawImg;
    Ref<UIDepth> uIDepth;
    Vec3 targetPos;
    bool isDown = false;
    bool isTightenStarted = false;
    Ref<NewScrewController> targetScrew;
};

} // namespace game
