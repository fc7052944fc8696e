#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/render/MeshView.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A tube of toothpaste over a toothbrush by the bathroom sink: press the tube's sides with a finger to squeeze the
/// paste out onto the brush.
class ToothpastePage : public GameLevel {};

/// The tube: a small grid mesh, shown every frame as its side points have pushed it.
class ToothpasteController : public Controller {
public:
    /// Squeeze steps so far.
    int count = 0;

private:
    /// One of the ten points along the tube's sides: while the finger stays on it, it pinches the tube's edge inward,
    /// and once pushed to its limit it freezes the paste and goes.
    class TouchPoint : public Controller, public ContactHandler2D {
    public:
        int pointIndex = 0;
        bool isLeft = false;
        bool isTop = false;
        bool isBottom = false;
        Ref<ToothpasteController> toothpaste;

    private:
        void OnTriggerStay(const Contact2D& contact) override;
        bool IsPushedIn() const;
        void Push(int vertex, float by) const;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<MeshView> view;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;
};

/// The fingertip: a collider that follows the first touch and parks away from the tube otherwise. It runs the paste
/// while it squeezes the tube, and wins once the tube has been squeezed enough.
class PointerTouchController : public Controller, public ContactHandler2D {
public:
    Ref<Skeleton> sa;
    Ref<ToothpasteController> toothpaste;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerStay(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    /// Every event of the paste's animation: the paste is all out.
    void Finish();

    Ref<Level> page;
    bool isKeeping = false;
    float soundTimer = 0;
};

} // namespace game
