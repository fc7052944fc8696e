#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics2d/Joints2D.h"
#include "toolkit/rotators/STurnAroundComponent.h"

namespace game {

class ShearsController;
class Balloon_CutController;

/// A hand holds balloons on strings, and shears lie beside them. The shears slide sideways and turn as they are
/// dragged; each time they come round to point straight across they snip, and every balloon whose string they touch
/// then rises away. The level is won when all have risen.
class UICutBalloonPage : public UILevel {
public:
    Ref<Node> hand;
    std::vector<Ref<ShearsController>> shearsctrls;
    std::vector<Ref<Balloon_CutController>> balloonCtrls;
    /// The balloons whose strings touch a pair of shears now.
    std::vector<Ref<Balloon_CutController>> triggerBalloonCtrls;

    /// Snips when every pair of shears points straight across.
    void CheckWin();
    /// Lets go of the balloons whose strings are touched, and wins once none is held.
    void FlyBalloon();

protected:
    void OnCreate() override;
};

/// The shears, turned by the drag about their screw, on a holder that the drag slides sideways.
class ShearsController : public STurnAroundComponent, public ContactHandler2D {
public:
    Ref<UICutBalloonPage> page;
    /// Limits of the shears' angle, in degrees.
    int minRotate = -180, maxRotate = 180;
    bool allowRotate = true;

    /// Pointing straight across, to within a degree.
    bool isOk() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Snip();

    /// The holder, which slides.
    Ref<Node> ShearsRect;
    /// The holder slides no further left than it starts, nor right of this.
    float minX = 0;
    static constexpr float maxX = -100;
    Vec2 lastAnchorPos;
    /// Armed: the shears have been off the snipping angle during this drag.
    bool isFirst = false;
};

/// A balloon tied to the hand by a string that follows it, and that the shears can cut.
class Balloon_CutController : public Controller {
public:
    bool isFly = false;

    /// Cuts its string: the balloon rises away.
    void Fly();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static inline Ref<UICutBalloonPage> page;
    Ref<DistanceJoint2D> disJoint2D;
    Ref<Node> target;
    /// The string, which hangs from its top.
    Ref<Node> LineNode;
    Ref<Collider2D> lineCollider2D;
    float defaultHeight = 0;
};

} // namespace game
