#pragma once

#include "engine/physics/Slide.h"
#include "engine/physics/Smoothing.h"
#include "engine/physics2d/SolverJoint2D.h"
#include "engine/physics2d/SolverShapes2D.h"

namespace engine {

/// Keeps one of the solver's bodies in step with a Body2D, or with the node of a collider that has no body.
class SolverBody2D {
public:
    SolverBody2D(b2Body& ground, Ref<Node> node, Ref<Body2D> body);
    ~SolverBody2D();

    b2Body& Solved() const { return solved; }
    const Node& GetNode() const { return *node; }
    void SetColliders(const std::vector<Collider2D*>& colliders) { shapes.SetColliders(colliders); }

    /// Takes over what game code has changed since the last step.
    void Pull();
    /// Into how many parts the coming step must be cut for this body; 0 if it is at rest.
    int SubStepsNeeded() const;
    /// Whether the coming step must be cut in two at the least for this body.
    bool NeedsFineSteps() const;
    /// Before each part of the step.
    void Steer(float secondsLeft, float subStepSeconds);
    /// Writes the step's result to the scene. Parents must come first.
    void Push();
    void EndFrame();

private:
    struct Pose {
        Vec2 position;
        float angle = 0;
    };

    /// Where a move ends, and the speed that gets there unhindered.
    template <class T>
    struct Goal {
        T value;
        float speed;
    };

    Pose ScenePose() const;
    Pose SolvedPose() const;
    bool PullSettings();
    /// Returns whether the body is to slide to where its node was put.
    bool PullPose();
    void PullMotion(bool slides);
    void LockAxes();
    Vec2 CentreAtGoal(Vec2 position) const;
    Pose EndPose();

    b2Body& ground;
    Ref<Node> node;
    Ref<Body2D> body;
    BodySettings2D settings{.type = BodyType::Static};
    Pose start;
    b2Body& solved;
    SolverShapes2D shapes;
    JointSlot axisLock;
    Slide slide;
    Smoothing smoothing;
    std::uint32_t poseVersion = 0;
    std::optional<Goal<Vec2>> positionGoal;
    std::optional<Goal<float>> angleGoal;
    bool isMovedOnRequest = false;
    bool wasAwake = false;
};

} // namespace engine
