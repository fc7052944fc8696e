#pragma once

#include <functional>
#include <vector>

#include "engine/effects/Line.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A cassette's tape hangs out in a loose loop. Holding a reel draws its end of the tape in; once all of it has been
/// inside, the cassette plays.
class MagneticTapePage : public GameLevel {
public:
    Ref<Skeleton> sa1;
    Ref<Skeleton> sa2;

    /// The finale of music and dancing notes.
    void PlayAnimAndMusic();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine Finale();
};

/// The tape: a chain of hinged points, wound in at either end by holding that end's reel.
class TapeController : public Controller {
public:
    class PointMono;
    class RollMono;

    Ref<Body2D> firstRb;
    Ref<Body2D> lastRb;
    Ref<MagneticTapePage> page;
    Ref<Node> leftRoll;
    Ref<Node> rightRoll;
    Ref<Node> leftGear;
    Ref<Node> rightGear;
    std::vector<Ref<PointMono>> points;
    bool isWin = false;
    /// World units that a held end is drawn down each frame.
    float speed = 0.2f;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Wind(const Ref<Body2D>& end, const Ref<Node>& roll, const Ref<Node>& gear);
    Routine Freeze();
    Routine Spin();

    Ref<RollMono> leftHold;
    Ref<RollMono> rightHold;
};

/// One point of the tape, drawn as the stretch to the point before it.
class TapeController::PointMono : public Controller {
public:
    /// It has been inside the cassette.
    bool isOk = false;
    Ref<Body2D> rb;
    Ref<Line> lr;
    Ref<HingeJoint2D> hj;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
};

/// A reel that is held while a press that began on it lasts.
class TapeController::RollMono : public Controller, public ColliderPointerHandler {
public:
    bool isDown = false;
    std::function<void()> rollAct;
    std::function<void()> otherAct;

    void OnColliderPress(const PointerEvent&) override { isDown = true; }
    void OnColliderRelease(const PointerEvent&) override { isDown = false; }

protected:
    void OnUpdate() override;
};

} // namespace game
