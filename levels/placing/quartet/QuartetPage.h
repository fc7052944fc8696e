#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Four glass tubes of wooden game pieces, four kinds of four: sorted when every tube holds one kind, or every height
/// does.
class QuartetPage : public UILevel {
public:
    /// The pieces in each tube, lowest first once sorted: the last is the one on top.
    std::array<std::vector<Ref<Node>>, 4> ballLines;
    /// "Area01" to "Area04".
    std::vector<Ref<Node>> areaList;

    void CheckBallPos(Ref<Node> ballRt);
    /// Whether nothing lies on the piece in its tube.
    bool IsThisCanMove(Ref<Node> ballRt) const;
    /// The lowest world y that the held piece may be dragged to: over the piece beneath it.
    float GetCurrentMinY(Ref<Node> ballRt) const;
    void RemoveThisBallFromArea(Ref<Node> ballRt);
    void SortLine();
    void CheckWin();

private:
    void OnCreate() override;
    void OnUpdate() override { SortLine(); }
};

/// One piece. Its name is its kind.
class QuartetBallController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;

    bool IsHeld() const { return isDown; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetMaterial(float friction, float bounciness);

    Ref<QuartetPage> page;
    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    /// The template's friction and bounciness.
    float pmFriction = 0;
    float pmBounciness = 0;
    Vec3 posDelta;
    bool isDown = false;
    bool canPlaySFX = false;
    bool isPlayed = false;
};

} // namespace game
