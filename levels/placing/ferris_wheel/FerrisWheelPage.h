#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "framework/ui/UIDepth.h"

namespace game {

/// Passengers board a ferris wheel two by two. Only the cabin at the boarding point is open; once both of its seats
/// hold their own passengers the wheel turns on by one cabin, and the level is won when the twelfth is full.
class FerrisWheelPage : public UILevel {
public:
    Ref<Node> ferrisWheelRt;
    /// The number of the boarding cabin.
    int siteIndex = 1;
    /// The wheel is at rest and may turn.
    bool isRotateOk = true;

    /// Turns the wheel on to the next cabin, or wins after the last.
    void FerrisWheelRotate();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A cabin: it hangs upright however the wheel stands, and asks the wheel to turn once both seats are rightly taken.
class FerrisWheelSiteController : public Controller {
public:
    bool isOk = false;
    bool isPos01Ok = false;
    bool isPos02Ok = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<FerrisWheelPage> page;
};

/// A passenger, dragged onto a free seat of the open cabin. In its own cabin it stays and hops; in another it is
/// flung out again.
class FerrisWheelEmojiController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// Seated in its own cabin; it no longer reacts.
    bool isOk = false;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    /// One hop of a seated passenger's face; it starts the next.
    void JumpAnim();

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    /// Whether a seat is free and near enough to take this passenger.
    bool Takes(const Ref<Node>& area) const;
    void Judge(const Ref<Node>& seat);
    /// The cabin number carried in the name.
    std::string Number() const;

    Ref<Node> emojiRt;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Ref<UIDepth> uIDepth;
    Ref<FerrisWheelPage> page;
    Vec2 posDelta;
    /// The free seat that the passenger is over now.
    Ref<Node> targetTr;
};

} // namespace game
