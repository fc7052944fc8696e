#pragma once

#include <vector>

#include "engine/physics2d/Contact2D.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace game {

class ContainerSuckerController;
class StackingContainesController;

/// A crane's spreader swings to and fro with a container under it. A tap drops the container onto the quay or the
/// stack; one that comes to rest level and still is parked, the view scrolls up the stack, and the next one is
/// hung. One that has not come to rest soon after the tap counts a failure and is hung again. The level is won when
/// every container rests.
class StackingContainersPage : public UILevel {
public:
    /// Every container, in the order in which they are handed out.
    std::vector<Ref<StackingContainesController>> containers;
    Ref<ContainerSuckerController> suckerController;
    /// A container hangs under the spreader and may be dropped.
    bool canRelease = true;
    int moveDownCount = 0;

    /// Hangs the first container that has not come to rest.
    void GetUpContainer();
    /// Stops the settle timer, then hangs the next container.
    void OtherGetUp();
    /// Parks a container that has come to rest, scrolls the view and sees whether the level is won.
    void MoveDown(Ref<StackingContainesController> container);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine Settle();

    RoutineHandle settleTimer;
};

/// The spreader, swung by tweens of its body's rotation.
class ContainerSuckerController : public Controller {
public:
    /// The swing's amplitude, in degrees.
    float rotateRange = 0;
    /// The seconds of one swing from side to side.
    float duration = 0;
    Ref<Node> currentContainer;
    Ref<StackingContainersPage> page;
    Ref<Body2D> rb;
    /// The running swing heads for the left.
    bool rotateDirectionIsLeft = true;

    void Describe(Fields& fields) override;
    /// One swing to the side that it is not heading for, and then the next, for ever.
    void RotateAnima();
    /// Hangs a container and swings on from where the spreader is.
    void Hang(Ref<StackingContainesController> container);
    /// Lets the hanging container fall.
    void ReleaseContainer();

protected:
    void OnCreate() override;

private:
    /// Swings from where it is to the side it is heading for, at the speed of a whole swing, taking `extra` seconds
    /// more.
    void SwingOn(float extra);

    Tween swing;
};

/// A container: hanging under the spreader, falling, or parked on the stack.
class StackingContainesController : public Controller, public ContactHandler2D {
public:
    /// It has come to rest, and stands frozen.
    bool isOk = false;
    Ref<StackingContainersPage> page;
    Ref<Body2D> rb;
    Ref<FixedJoint2D> hj;
    Ref<Node> rt;
    /// Its next impact shakes the scene.
    bool canShake = true;

    /// Hangs it under the spreader.
    void GetUp(Ref<Node> sucker);
    void OnCollisionBegin(const Contact2D& contact) override;
    void OnCollisionStay(const Contact2D& contact) override;

protected:
    void OnCreate() override;
};

/// A cloud that drifts to the left across the sky and comes round again.
class CloudMono : public Controller {
protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<Node> rt;
    float scaleFactor = 1;
    float startSpeed = 0;
};

} // namespace game
