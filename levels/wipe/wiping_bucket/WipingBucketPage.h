#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"
#include "toolkit/erase/StainEraser.h"

namespace game {

class WipingBuckeStainController;
class WipingBucketController;

/// A grimy pail that turns under the finger, and a sponge to wipe it all round.
class WipingBucketPage : public UILevel {
public:
    /// Copied by the sponge for its bubbles.
    Ref<Node> bubblePrefab;

    /// Wipes every stain at a screen point.
    void EraseStain(Vec2 screenPoint);
    void CheckWin();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Ref<WipingBuckeStainController>> stains;
    Ref<WipingBucketController> bucketController;
};

/// One stain on the pail's side.
class WipingBuckeStainController : public StainEraser {
protected:
    void OnStart() override;
    void OnStampErased() override;
    void OnComplete() override { page->CheckWin(); }

private:
    Ref<WipingBucketPage> page;
};

/// The pail. A sideways drag turns it: its side is an endless band of two panels that scroll and wrap round.
class WipingBucketController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Node> area01Rt;
    Ref<Node> area02Rt;
    /// The turning sound may start.
    bool canPlaySFX = false;
    Vec2 lastPos;
    /// Seconds of drag events that barely moved.
    float timer = 0;
};

/// The sponge, which follows the finger and wipes where its middle is, raising soap bubbles over the stains.
class WipingBucketWashController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void GenerateBubble();

protected:
    void OnCreate() override;

private:
    Ref<WipingBucketPage> page;
    Vec2 posDelta;
    /// Bubbles to be used again once they have popped.
    std::vector<Ref<Node>> particles;
};

} // namespace game
