#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
class Line;
class SpringJoint2D;
class DistanceJoint2D;
} // namespace engine

namespace game {

class ParticalController;

/// A monkey's firework rocket on a night hill. Every firm pull down on its fuse cord pays out another link; after 101
/// links the next pull snaps the cord, the fuse sparks, the rocket trembles, and a tap sends it up into a burst of
/// stars.
class RocketMonkeyPage : public UILevel {
public:
    /// The rocket: it trembles once the fuse is lit, and a tap then launches it.
    class RocketMono : public Controller, public PressHandler {
    public:
        Ref<ParticalController> ps;
        float speed = 0.01f;
        Ref<RocketMonkeyPage> page;
        bool isShaking = false;
        /// Launched.
        bool isOk = false;

        void ShakeRocket();
        void Launch();

    private:
        void OnCreate() override;
        void OnPointerDown(const PointerEvent& event) override;
        Routine Shake();
        Routine Climb();
    };

    Ref<RocketMono> rocket;
    /// The star burst.
    Ref<Node> winPS;

    void ReadyLaunch();
    void Boom();

private:
    void OnCreate() override;
};

/// The rocket's fuse cord, on the cord's parent: its first child is the point that it hangs from, and each counted
/// pull puts a new link between that point and the rest.
class RocketFireLineController : public Controller {
public:
    /// A point of the cord: dragged, it counts the pulls; each frame it draws its link.
    class PointMono : public Controller, public ColliderPointerHandler {
    public:
        Ref<RocketFireLineController> controller;
        Ref<Body2D> rb;
        Ref<Line> lr;
        Ref<SpringJoint2D> spr;
        /// Caught by the finger after the snap: it takes no more input.
        bool isOK = false;
        Vec2 posDelta;
        /// Where the pull being measured began, in pixels.
        Vec2 startPos;

    private:
        void OnCreate() override;
        void OnUpdate() override;
        void OnColliderPress(const PointerEvent& event) override;
        void OnColliderDrag(const PointerEvent& event) override;
    };

    Ref<RocketMonkeyPage> page;
    /// Links paid out.
    int count = 0;
    Ref<Body2D> firstRb;
    /// The link next to the hanging point.
    Ref<Node> nextConnect;
    /// The cord has snapped.
    bool isLaunch = false;
    /// The highest a dragged point may go: the rocket's bottom.
    float maxY = 0;

    /// One counted pull: another link, or after 101 the snap.
    void GenSeg();

private:
    void OnCreate() override;
};

/// The fuse's sparks: copies of its first four children, thrown out ever faster.
class ParticalController : public Controller {
public:
    /// Takes its copy away after two seconds.
    class ParticalMono : public Controller {
        void OnCreate() override;
    };

    std::vector<Ref<Node>> particals;
    float shortest = 0.3f;
    float longest = 0.8f;

    void Play();
    void Stop();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Sparks();
};

} // namespace game
