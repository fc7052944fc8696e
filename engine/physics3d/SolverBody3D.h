#pragma once

#include "engine/physics/Slide.h"
#include "engine/physics/Smoothing.h"
#include "engine/physics/SolidSet.h"
#include "engine/physics3d/SolverShapes3D.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

/// Keeps one of the solver's bodies in step with a Body3D, or with the node of a collider that has no body.
class SolverBody3D {
public:
    SolverBody3D(btDiscreteDynamicsWorld& world, Ref<Node> node, Ref<Body3D> body);
    ~SolverBody3D();

    const Node& GetNode() const { return *node; }
    void SetColliders(const std::vector<Collider3D*>& colliders) { solids.SetColliders(colliders); }

    /// Takes over what game code has changed since the last step, and returns whether that may concern other bodies.
    bool Pull(Vec3 gravity);
    void Wake();
    /// Into how many parts the coming step must be cut for this body; 0 if it is at rest.
    int SubStepsNeeded() const;
    /// Before and after each part of the step.
    void Steer(float secondsLeft);
    void Advance(float seconds);
    /// Writes the step's result to the scene. Parents must come first.
    void Push();
    void EndFrame();

private:
    struct Pose {
        Vec3 position;
        Quat rotation{1, 0, 0, 0};
    };

    void Rebuild();
    Pose SolvedPose() const;
    void Place(Pose pose);
    /// Returns whether it is to move by game code's doing.
    bool PullMotion(Vec3 gravity, bool slides);
    Vec3 WayToGoal() const;
    Pose EndPose() const;

    btDiscreteDynamicsWorld& world;
    Ref<Node> node;
    Ref<Body3D> body;
    BodySettings3D settings{.type = BodyType::Static};
    SolidSet<Collider3D> solids;
    std::unique_ptr<SolverShapes3D> shapes;
    std::unique_ptr<btRigidBody> solved;
    Slide slide;
    Smoothing smoothing;
    Pose start;
    std::uint32_t poseVersion = 0;
    std::optional<Vec3> positionGoal;
    std::optional<Quat> rotationGoal;
    /// What reaches the goals unhindered, or else the body's own.
    float speed = 0;
    float spin = 0;
    bool isMovedOnRequest = false;
    bool hasRun = false;
};

} // namespace engine
