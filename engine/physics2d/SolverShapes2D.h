#pragma once

#include "engine/physics/SolidSet.h"
#include "engine/physics2d/Collider2D.h"

class b2Body;
class b2Fixture;

namespace engine {

/// Gives a solver's body the solid shapes of its colliders, and makes them anew when they change in the body's own
/// frame.
class SolverShapes2D {
public:
    void SetColliders(const std::vector<Collider2D*>& colliders) { solids.SetColliders(colliders); }
    /// The body's frame is given as the scene has it now. Returns whether the shapes were made anew.
    bool Pull(b2Body& body, Vec2 position, float angle);

    static Collider2D& ColliderOf(b2Fixture& fixture);
    /// Spreads the mass evenly over the shapes; a pinned body has its centre at its own position.
    static void SetMass(b2Body& body, float mass, bool isPinned);
    /// Wakes what lies on or near the body, and what is joined to it.
    static void WakeAround(b2Body& body);

private:
    SolidSet<Collider2D> solids;
};

} // namespace engine
