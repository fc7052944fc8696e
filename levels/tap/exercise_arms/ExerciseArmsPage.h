#pragma once

#include "engine/effects/Trail.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A lad in a home gym curls a dumbbell: circle the finger about his elbow to lift it. Every degree lifted counts as
/// work; three arms, each stronger than the last, are worked in turn, and then he flexes under three stars.
class ExerciseArmsPage : public UILevel {
public:
    Ref<Image> fill;
    Ref<Node> droplet;
    /// The bar's share already earned by the finished arms.
    float currentRatio = 0;

    /// One sweat drop, flying up and to the right from a world position.
    void GenerateDroplet(Vec2 pos);
    void SetProgress(float delta);
    /// A stage has been worked: on to the next one, or to the final pose and the win.
    void ChangeArms(const std::string& armName);
    Routine ProgressSFXCoroutine();
    Routine StarAnim(Ref<Node> star);
    /// The lad's face follows the effort.
    void Strain(bool lifting);

    /// A sweat drop that points along its flight and dries up soon.
    class DropMono : public Component {
    public:
        Ref<Body2D> rb;

    private:
        void OnStart() override;
        void OnPhysicsStep() override;
    };

private:
    void OnCreate() override;

    Ref<Skeleton> face;
    bool straining = false;
};

/// The forearm of a stage, turned about its elbow by a circling drag within 30 degrees either way of upright.
class ExerciseArmsController : public Controller, public PressHandler, public DragHandler {
public:
    Ref<Node> muscle01;
    Ref<Node> muscle02;
    Vec3 muscle01TargetPos;
    Vec3 muscle02TargetPos;
    Vec3 muscle01OriginPos;
    Vec3 muscle02OriginPos;
    Ref<ExerciseArmsPage> page;
    Ref<Trail> trail;
    Ref<Node> child;
    Vec2 lastDir;
    bool isDown = false;
    float amount = 0;
    bool isOK = false;
    bool isPlayedSFX = false;

    /// Bulges the biceps and swells the arm as the forearm bends.
    void RefreshMuscle();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Done();
};

} // namespace game
