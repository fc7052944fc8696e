#pragma once

#include "engine/physics/ContactTracker.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

class OverlapPass2D;
class Solver2D;

/// Lists the scene's 2D parts and runs their step: solve, find what touches, tell the handlers. Game code uses
/// Physics2D.h.
class World2D : public SceneModule {
public:
    static World2D& Current() { return Scene::Current().Module<World2D>(); }

    World2D();
    ~World2D() override;

    void Run(Phase phase) override;
    std::uint64_t NextSerial() { return ++lastSerial; }

    Vec2 gravity = Physics2D::defaultGravity;
    Roster<Body2D> bodies;
    Roster<Collider2D> colliders;
    Roster<Joint2D> joints;
    ContactTracker<Contact2D> tracker;

private:
    std::unique_ptr<Solver2D> solver;
    std::unique_ptr<OverlapPass2D> overlaps;
    std::uint64_t lastSerial = 0;
};

} // namespace engine
