#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics3d/Physics3D.h"

namespace engine {

/// Lists the scene's 3D parts and runs their step with Bullet. Game code uses Physics3D.h.
class World3D : public PhysicsWorld<Contact3D> {
public:
    static World3D& Current() { return Scene::Current().Module<World3D>(); }

    World3D();
    ~World3D() override;

    void Run(Phase phase) override;

private:
    class Solver;

    void Step();

    /// Exists only while there are bodies.
    std::unique_ptr<Solver> solver;
};

} // namespace engine
