#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Line;
} // namespace engine

namespace game {

/// A bow at the foot of an archery range: pull the string back, aim and let go, so that the arrow stops inside the
/// target. A miss counts a failure and the arrow comes back.
class ArcheryPage : public UILevel {
public:
    Ref<Node> arch;
    bool isShoot = false;

    /// The bow: its string follows the grip, it turns to aim while the string is pulled, and it carries the arrow.
    class ArchMono : public Controller {
    public:
        Ref<Line> lr;
        Ref<Node> p1, p2, center, arrow;
        Vec2 originalCenter;
        Vec2 originalArrow;
        Ref<ArcheryPage> page;

        void RefreshData();

    private:
        void OnCreate() override;
        void OnUpdate() override;
    };

    /// The middle of the string, which the player pulls and lets go.
    class DragLineMono : public Controller, public ColliderPointerHandler {
    public:
        Vec3 originalLocalPos;
        Vec3 originalPos;
        Ref<ArcheryPage> page;
        Vec3 originalArrowPos;
        Ref<Node> arrow;
        Vec3 posDelta;
        Vec2 startPos;

        void OnColliderPress(const PointerEvent& event) override;
        void OnColliderDrag(const PointerEvent& event) override;
        void OnColliderRelease(const PointerEvent& event) override;

    private:
        void OnCreate() override;
        Routine ShotRoutine();
        Routine ArrowRoutine();
        Routine ShakeTarget();
    };

    /// The arrow knows when it has come to rest inside the target.
    class ArrowMono : public Component, public ContactHandler2D {
    public:
        bool isWin = false;

    private:
        void OnTriggerStay(const Contact2D& other) override;
    };

private:
    void OnCreate() override;
};

} // namespace game
