#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A putting green: drag anywhere and let go like a slingshot, so that the ball rolls into the hole slowly enough
/// to drop.
class UIGolfPage : public UILevel, public DragHandler {
public:
    Ref<Node> ball;
    Ref<Body2D> ballRig2D;
    Ref<Node> arrowhead;
    /// The push, and the arrow's length in canvas units.
    float speed = 200;
    float minHeight = 200;
    float maxHeight = 1000;
    Vec3 direction;
    /// The ball is on its way into the hole; nothing can aim it then.
    bool willWin = false;
    Vec3 startPos;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

/// The ball: it drops into the hole when it comes slowly enough, and loses half its speed when it does not.
class GolfController : public Controller, public ContactHandler2D {
public:
    Ref<UIGolfPage> page;
    Ref<Body2D> rig2D;

    /// Below this speed, in world units a second, a ball over the hole drops in.
    static constexpr float sinkingSpeed = 10;

private:
    void OnCreate() override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;
    Routine Sink(Vec2 hole);
};

} // namespace game
