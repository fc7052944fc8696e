#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// Blinds hide the top of a pantry shelf. The things behind them go onto their outlines on the shelves below.
class CurtainPuzzlePage : public UILevel {
public:
    /// The order that the next picked-up item gets.
    int sortNum = 51;

    void CheckWin();
};

/// A blind that is pulled up, and rolls up for good when let go high enough.
class CurtainPuzzleCurtainController : public Controller, public PressHandler, public DragHandler {
public:
    bool isOk = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Shows as much of the slats as the height leaves hanging.
    void SetRatio(float currentY);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CurtainPuzzlePage> page;
    Ref<Image> img;
    Ref<Node> rt;
    /// The things beside the blind whose colliders it switches.
    std::vector<Ref<Node>> triggers;
    /// Where it stood when it last clattered.
    Vec2 startPos;
    Vec2 posDelta;
};

/// Something on the shelf: hidden until its blind is up, then carried, dropped and settled onto its outline.
class CurtainPuzzleItemController : public Controller,
                                    public PressHandler,
                                    public DragHandler,
                                    public ContactHandler2D {
public:
    /// The blind that covers it, and the height above which that blind has freed it.
    Ref<Node> targetRt;
    float targetPosY = 0;
    bool isOk = false;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void PlaySFX();

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    Ref<CurtainPuzzlePage> page;
    Ref<Node> rt;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Ref<UIDepth> uIDepth;
    Ref<Node> downBoundary;
    Vec2 posDelta;
    bool isOut = false;
    bool isDown = false;
};

} // namespace game
