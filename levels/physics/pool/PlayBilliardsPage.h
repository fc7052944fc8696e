#pragma once

#include <array>
#include <utility>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class PlayBillizrdsBallController;
class PlayBilliardsWhiteBallController;

/// A pool table: pull back from the cue ball and let go to strike it, and pocket every object ball, the black one
/// last; the black one pocketed early sets the table up again.
class PlayBilliardsPage : public UILevel {
public:
    /// Object balls pocketed since the table was last set up.
    int count = 0;
    Ref<Node> tableRt;
    std::array<Ref<Node>, 4> areas;
    std::vector<Ref<PlayBillizrdsBallController>> ballControllers;
    Ref<PlayBilliardsWhiteBallController> whiteBallController;

    /// Whether an anchored position under the table lies inside a pocket, and that pocket's anchored position.
    std::pair<bool, Vec2> IsEnterHole(Vec2 position) const;
    void ResetGame();
    void CheckWin();

private:
    void OnCreate() override;
};

/// The cue ball: a pull of more than 70 units shows the shot's arrow, and letting go strikes the ball away from the
/// finger, a tenth as hard as the pull is long. It takes the next shot once it has all but stopped.
class PlayBilliardsWhiteBallController : public Controller,
                                         public PressHandler,
                                         public DragHandler,
                                         public ContactHandler2D {
public:
    Ref<PlayBilliardsPage> page;
    Ref<Node> rt;
    Ref<Body2D> rb;
    Ref<Node> dirRt;
    Ref<Node> underCircleRt;
    Vec2 originAnchorPos;
    bool canPlay = true;
    bool isEnterHole = false;
    bool isDown = false;
    /// The pointer's position in the previous frame, in pixels.
    Vec3 lastPos;
    bool isPlaySFX = false;
    /// Seconds the held pointer has stood still while the pull sounds.
    float timer = 0;

    void ResetBall();
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    /// From the ball's pivot to the pointer, in its own units.
    Vec2 Pull(const PointerEvent& event) const;
    bool IgnoresPointer() const;
};

/// An object ball: it drops into a pocket that its middle comes into, and counts for the page.
class PlayBillizrdsBallController : public Controller, public ContactHandler2D {
public:
    bool isEnterHole = false;
    Ref<PlayBilliardsPage> page;
    Ref<Node> rt;
    Ref<Body2D> rb;
    Vec2 originAnchorPos;

    void ResetBall();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    void Pocketed();
};

} // namespace game
