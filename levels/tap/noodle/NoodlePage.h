#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
class HingeJoint2D;
class Line;
class Skeleton;
} // namespace engine

namespace game {

/// A panda at a noodle bar slurps up a noodle that hangs from its lips into the bowl, while the player holds its
/// mouth. The noodle is a chain of hinged points, drawn as a line from each to the next; the points drawn up past the
/// lips are eaten, and when the noodle is gone the level is won.
class NoodlePage : public GameLevel {
public:
    /// A point of the noodle.
    class PointMono : public Controller {
    public:
        /// The joint to the next point, and the stroke drawn to it.
        Ref<HingeJoint2D> hj;
        Ref<Line> lr;
        Ref<Body2D> rb;
        Ref<NoodlePage> page;
        /// Drawn up into the mouth.
        bool isOk = false;

    private:
        void OnCreate() override;
        void OnUpdate() override;
        void Draw();
    };

    Ref<Node> noodle;
    /// The eater.
    Ref<Skeleton> sa;
    /// The points still there, from the lips down.
    std::vector<Ref<PointMono>> points;
    /// The mouth is held.
    bool isDown = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Hang();
};

/// The eater's mouth: held, it slurps.
class NoodleMouseController : public Controller, public ColliderPointerHandler {
public:
    Ref<NoodlePage> page;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
};

} // namespace game
