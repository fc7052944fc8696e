#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

class Solver2D;

/// Lists the scene's 2D parts and runs their step: solve, find what touches, tell the handlers. Game code uses
/// Physics2D.h.
class World2D : public PhysicsWorld<Contact2D> {
public:
    static World2D& Current() { return Scene::Current().Module<World2D>(); }

    World2D();
    ~World2D() override;

    void Run(Phase phase) override;

    Roster<Joint2D> joints;

private:
    std::unique_ptr<Solver2D> solver;
};

} // namespace engine
