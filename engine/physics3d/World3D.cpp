/*
 * Runs the 3D step and collects who touched whom. World3D keeps a Solver only while it counts
 * bodies. In each step the solver regroups its bodies if the scene's structure has changed, pulls
 * all of them, solves the step in equal parts and pushes the results back. BulletWorld looks
 * through the contacts in each part, before they are solved, and its touches are handed over at
 * the end.
 */
#include "engine/physics3d/World3D.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Sane.h"
#include "engine/physics3d/SolverBody3D.h"
#include "engine/physics3d/SolverMath.h"

namespace engine {
namespace {

constexpr int leastSubSteps = 4;
constexpr int mostSubSteps = 64;
constexpr float touchingGap = 0.005f;

/// What Bullet's world must be given when it is made.
struct Machinery {
    // The dispatcher needs the configuration, so that comes first. As the base listed before
    // Bullet's world, all these are made before it and outlive it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
};

/// Applies layers and materials to each contact before it is solved, and notes the first touch of each pair of
/// colliders.
class BulletWorld : private Machinery, public btDiscreteDynamicsWorld {
public:
    BulletWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &constraintSolver, &configuration)
    {
        // Pushing bodies out of one another must give them no speed, however shallow the overlap.
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    Touches<Contact3D> touches;

private:
    /// Kinematic bodies are given their velocities; none is to be guessed from their poses.
    void saveKinematicState(btScalar) override {}

    // Bullet calls this when contacts have been found but no velocity has been corrected yet, so
    // touches see the speed of the impact.
    void solveConstraints(btContactSolverInfo& info) override
    {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            Prepare(*dispatcher.getManifoldByIndexInternal(i), info.m_timeStep);
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    void Prepare(btPersistentManifold& manifold, float seconds)
    {
        const btRigidBody& bodyOfA = *btRigidBody::upcast(manifold.getBody0());
        const btRigidBody& bodyOfB = *btRigidBody::upcast(manifold.getBody1());
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& contact = manifold.getContactPoint(i);
            Collider3D& a = SolverShapes3D::ColliderOf(bodyOfA, contact.m_index0);
            Collider3D& b = SolverShapes3D::ColliderOf(bodyOfB, contact.m_index1);
            // A cleared manifold leaves the solver nothing to push apart, and no touch is noted.
            if (!LayerMatrix::Current().Meet(a.node->Layer(), b.node->Layer()))
                return manifold.clearManifold();
            contact.m_combinedFriction = MixedFriction(a.friction, b.friction);
            contact.m_combinedRestitution = MixedBounciness(a.bounciness, b.bounciness);

            const btVector3& point = contact.getPositionWorldOnB();
            // The normal points from B to A, so this is positive along it while the two close in.
            const btVector3 approach = bodyOfB.getVelocityInLocalPoint(point - bodyOfB.getCenterOfMassPosition()) -
                                       bodyOfA.getVelocityInLocalPoint(point - bodyOfA.getCenterOfMassPosition());
            // Bullet also keeps contacts that are still apart. One counts if it is closed now or
            // will be within this part: at a gap of 0.02 and 0.005 seconds, an approach of 4
            // reaches 0.025 and counts, one of 2 reaches 0.015 and doesn't.
            if (contact.getDistance() > touchingGap + std::max(approach.dot(contact.m_normalWorldOnB), 0.f) * seconds)
                continue;
            const Touch<Contact3D> touch{
                &a, &b, false, FromBullet(point), FromBullet(contact.m_normalWorldOnB), FromBullet(approach)};
            // Does nothing if the pair is already known, so a later part of the step can't replace
            // the first touch.
            touches.try_emplace(touch.Ordered().Key(), touch.Ordered());
        }
    }
};

} // namespace

class World3D::Solver {
public:
    Touches<Contact3D> Step(const World3D& world)
    {
        bool isDisturbed = std::exchange(gravity, world.gravity) != world.gravity;
        const std::uint64_t version = Scene::Current().StructureVersion();
        if (std::exchange(structureVersion, version) != version) {
            bodies.Regroup(world, bullet);
            isDisturbed = true;
        }
        // Each body must be pulled, even once a disturbance is known, so this can't stop early.
        // Waking waits for the next loop, when all have been asked.
        for (SolverBody3D* body : bodies)
            isDisturbed |= body->Pull(gravity);

        // Scenes in space are small, so whatever might concern one sleeper wakes them all.
        int needed = 0;
        for (SolverBody3D* body : bodies) {
            if (isDisturbed)
                body->Wake();
            needed = std::max(needed, body->SubStepsNeeded());
        }
        // With everything at rest nothing is solved. Otherwise a need of 1 becomes 4 parts, 7
        // stays 7 and 200 becomes 64.
        if (needed > 0)
            Solve(std::clamp(needed, leastSubSteps, mostSubSteps));
        // Also done when nothing was solved, since a parent pushed earlier may have moved the node
        // of a free body that must stay behind.
        for (SolverBody3D* body : bodies)
            body->Push();
        return std::exchange(bullet.touches, {});
    }

    void EndFrame()
    {
        for (SolverBody3D* body : bodies)
            body->EndFrame();
    }

private:
    void Solve(int subSteps)
    {
        const float seconds = Time::stepSeconds / subSteps;
        for (int left = subSteps; left > 0; --left) {
            // The time left runs to the end of the whole step: with 4 parts, the remaining way is
            // divided by 4, 3, 2 and then 1 part's seconds.
            for (SolverBody3D* body : bodies)
                body->Steer(left * seconds);
            // With 0 as the most substeps, Bullet makes a single step of just this length and
            // doesn't interpolate.
            bullet.stepSimulation(seconds, 0);
            for (SolverBody3D* body : bodies)
                body->Advance(seconds);
        }
    }

    // Declared before the bodies, so that it still exists when their destructors remove them from
    // it.
    BulletWorld bullet;
    SolvedBodies<SolverBody3D> bodies;
    Vec3 gravity;
    std::uint64_t structureVersion = 0;
};

World3D::World3D()
{
    gravity = Physics3D::defaultGravity;
}

World3D::~World3D() = default;

void World3D::Run(Phase phase)
{
    if (phase == Phase::Step)
        Step();
    else if (phase == Phase::Layout && solver)
        solver->EndFrame();
}

void World3D::Step()
{
    // Dropping the solver also frees its Bullet world. A later body gets a new one, whose gravity
    // starts at zero and is taken from the world in its first step.
    if (bodies.Count() == 0)
        solver.reset();
    else if (!solver)
        solver = std::make_unique<Solver>();
    Report(solver ? solver->Step(*this) : Touches<Contact3D>());
}

} // namespace engine
