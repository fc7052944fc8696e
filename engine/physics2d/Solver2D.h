#pragma once

#include "engine/physics2d/SolverBody2D.h"
#include "engine/physics2d/World2D.h"

class b2World;

namespace engine {

/// Moves the solid bodies of a World2D with Box2D, which it brings up to date before each step.
class Solver2D {
public:
    explicit Solver2D(const World2D& world);
    ~Solver2D();

    /// Returns the collisions that were solved.
    Touches<Contact2D> Step();
    void EndFrame();

private:
    class Listener;

    /// A joint with the bodies at its ends, as far as the scene's structure decides them.
    struct Link {
        Joint2D* joint = nullptr;
        Body2D* body = nullptr;
        SolverJoint2D solved;
    };

    void Regroup();
    b2Body* SolvedBody(const Body2D* body) const;
    /// Returns the most bodies that the joints which hold tie into one group.
    int PullJoints();
    void Solve(int longestChain);

    const World2D& world;
    std::unique_ptr<Listener> listener;
    std::unique_ptr<b2World> solver;
    b2Body* ground;
    SolvedBodies<SolverBody2D> bodies;
    std::map<std::uint64_t, Link> links;
    std::uint64_t structureVersion = 0;
    int layerVersion = 0;
};

} // namespace engine
