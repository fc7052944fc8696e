/*
 * Runs the solver in the Step phase and reports the collisions it solved, then lets it finish the
 * frame in the Layout phase.
 */
#include "engine/physics2d/World2D.h"

#include "engine/physics2d/Solver2D.h"

namespace engine {

World2D::World2D() : solver(std::make_unique<Solver2D>(*this))
{
    gravity = Physics2D::defaultGravity;
}

World2D::~World2D() = default;

void World2D::Run(Phase phase)
{
    if (phase == Phase::Step)
        Report(solver->Step());
    else if (phase == Phase::Layout)
        solver->EndFrame();
}

} // namespace engine
