#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/puzzle/SlotInReach.h"

namespace engine {
class Body2D;
class Image;
} // namespace engine

namespace game {

/// A blue-and-white vase whose belly turns under the finger. The shards tumble on the bench until each is dropped
/// into its own hole, wherever the turning has brought it.
class BrokenCupPage : public UILevel {
public:
    /// The sorting order of the next shard picked up.
    int sortID = 11;

private:
    class MaskMono;
    class AreaMono;

    void OnCreate() override;
    void OnUpdate() override;
};

/// One shard. It falls and tumbles when let go, and settles into its hole when dropped near it on the belly.
class BrokenCupPieceController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool isOk = false;

private:
    void OnCreate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    void Settle(Ref<Node> hole);

    Ref<UIDepth> uIDepth;
    Ref<BrokenCupPage> page;
    Ref<Body2D> rb;
    Ref<Image> maskImage;
    Vec2 posDelta;
    bool isDown = false;
    bool isEnterMask = false;
    /// The hole of this shard that is within reach while it is held.
    SlotInReach hole;
};

} // namespace game
