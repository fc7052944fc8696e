#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
class Line;
class SpringJoint2D;
} // namespace engine

namespace game {

/// A bedroom window with a slatted blind down at dawn. Every firm pull down on the blind's cord pays out a link at
/// the roller and raises the blind a step; on the pull after the fortieth it is up and the sun comes over the hills.
class WindowShadesPage : public GameLevel {
public:
    /// One counted pull.
    void AddOneSpring();
    void Win() override;

    bool isWin = false;

    /// The nearest point to `wanted` that the link can be pulled to: a cord yanked beyond its length would only be
    /// stretched, and fly back when let go.
    Vec2 InReach(Ref<Body2D> link, Vec2 wanted) const;

    /// Draws the cord from the link above to itself, and pulls: on the handle and every link but the head.
    class DrawLineMono : public Controller, public ColliderPointerHandler {
    public:
        void OnColliderPress(const PointerEvent& event) override;
        void OnColliderDrag(const PointerEvent& event) override;

    private:
        void OnCreate() override;
        void OnUpdate() override;

        Ref<Line> lr;
        Ref<SpringJoint2D> sj;
        Ref<Body2D> rb;
        Ref<WindowShadesPage> page;
        Vec2 posDelta;
        Vec2 startPos;
    };

    /// A slat, gone once it has rolled up into the box.
    class ShadesMono : public Controller {
    private:
        void OnCreate() override;
        void OnUpdate() override;

        Ref<WindowShadesPage> page;
    };

    Ref<Node> upper;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnExit() override;
    void Describe(Fields& fields) override;

    Ref<Node> springs;
    Ref<Node> windowZipper;
    Ref<Node> shades;
    Ref<Node> firstSeg;
    Ref<Body2D> headRb;
    int maxSeg = 40;
    int segCount = 0;
};

} // namespace game
