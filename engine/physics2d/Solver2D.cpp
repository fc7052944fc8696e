#include "engine/physics2d/Solver2D.h"

#include <unordered_map>

#include <box2d/box2d.h>

#include "engine/physics/Sane.h"
#include "engine/physics2d/SolverMath.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Short steps make joints stiffer than more iterations do, and a longer chain needs more of them: a step passes a pull
// on by a link or so, so a chain gets two steps more for each body in it.
// A free body that steps finely gets two at the least.
constexpr int leastSubSteps = 2;
constexpr int leastJointedSubSteps = 4;
constexpr int subStepsPerTiedBody = 2;
constexpr int mostJointedSubSteps = 40;
constexpr int mostSubSteps = 64;
constexpr int velocityIterations = 6;
constexpr int positionIterations = 2;

/// The most bodies that joints tie into one group. A body that joints cannot move ends a group, since a pull goes no
/// further through it.
class TiedGroups {
public:
    void Tie(b2Body* own, b2Body* connected)
    {
        const bool isOwnFree = own->GetType() == b2_dynamicBody;
        const bool isConnectedFree = connected->GetType() == b2_dynamicBody;
        if (isOwnFree && isConnectedFree)
            Root(own) = Root(connected);
        else
            Root(isOwnFree ? own : connected);
    }

    int Largest()
    {
        std::unordered_map<b2Body*, int> sizes;
        int largest = 0;
        for (const auto& entry : above)
            largest = std::max(largest, ++sizes[Root(entry.first)]);
        return largest;
    }

private:
    /// The entry of the group's first body, which stands for the group.
    b2Body*& Root(b2Body* body)
    {
        b2Body** up = &above.try_emplace(body, body).first->second;
        while (*up != body) {
            body = *up;
            up = &above.at(body);
        }
        return *up;
    }

    std::unordered_map<b2Body*, b2Body*> above;
};

} // namespace

/// Applies layers and materials to each contact as it is solved, and notes the first touch of each pair of colliders.
class Solver2D::Listener : public b2ContactListener, public b2DestructionListener {
public:
    Touches<Contact2D> touches;

    void PreSolve(b2Contact* contact, const b2Manifold*) override
    {
        Collider2D& a = SolverShapes2D::ColliderOf(*contact->GetFixtureA());
        Collider2D& b = SolverShapes2D::ColliderOf(*contact->GetFixtureB());
        if (!layers.Meet(a.node->Layer(), b.node->Layer()))
            return contact->SetEnabled(false);
        contact->SetFriction(MixedFriction(a.friction, b.friction));
        contact->SetRestitution(MixedBounciness(a.bounciness, b.bounciness));
        contact->SetRestitutionThreshold(std::min(a.bounceThreshold, b.bounceThreshold));

        const auto [entry, isFirst] = touches.try_emplace(std::minmax({a.Serial(), b.Serial()}));
        if (!isFirst)
            return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Vec2 point = manifold.points[0];
        const b2Vec2 approach = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
        entry->second =
            Touch<Contact2D>{&a, &b, false, FromSolver(point), -FromSolver(manifold.normal), FromSolver(approach)}
                .Ordered();
    }

    void SayGoodbye(b2Joint* joint) override { JointSlot::Forget(*joint); }
    void SayGoodbye(b2Fixture*) override {}

private:
    const LayerMatrix& layers = LayerMatrix::Current();
};

Solver2D::Solver2D(const World2D& world)
    : world(world), listener(std::make_unique<Listener>()), solver(std::make_unique<b2World>(b2Vec2(0, 0)))
{
    const b2BodyDef still;
    ground = solver->CreateBody(&still);
    solver->SetContactListener(listener.get());
    solver->SetDestructionListener(listener.get());
}

Solver2D::~Solver2D() = default;

Touches<Contact2D> Solver2D::Step()
{
    const std::uint64_t version = Scene::Current().StructureVersion();
    if (std::exchange(structureVersion, version) != version)
        Regroup();
    const int layers = LayerMatrix::Current().Version();
    if (std::exchange(layerVersion, layers) != layers || solver->GetGravity() != ToSolver(world.gravity)) {
        solver->SetGravity(ToSolver(world.gravity));
        for (SolverBody2D* body : bodies)
            body->Solved().SetAwake(true);
    }

    for (SolverBody2D* body : bodies)
        body->Pull();
    Solve(PullJoints());
    for (SolverBody2D* body : bodies)
        body->Push();
    return std::exchange(listener->touches, {});
}

void Solver2D::EndFrame()
{
    for (SolverBody2D* body : bodies)
        body->EndFrame();
}

void Solver2D::Regroup()
{
    bodies.Regroup(world, *ground);
    for (auto& [serial, link] : links)
        link.joint = nullptr;
    for (Joint2D* joint : world.joints) {
        Link& link = links[joint->Serial()];
        link.joint = joint;
        link.body = joint->node->Get<Body2D>().Get();
    }
    std::erase_if(links, [](const auto& entry) { return !entry.second.joint; });
}

b2Body* Solver2D::SolvedBody(const Body2D* body) const
{
    return body && body->IsLive() ? &bodies.Of(*body).Solved() : nullptr;
}

int Solver2D::PullJoints()
{
    TiedGroups groups;
    for (auto& [serial, link] : links) {
        const Ref<Body2D>& other = link.joint->connectedBody;
        b2Body* connected = other.Id() == ObjectId() ? ground : SolvedBody(other.Get());
        b2Body* own = SolvedBody(link.body);
        if (link.solved.Pull(*link.joint, link.body, own, connected))
            groups.Tie(own, connected);
    }
    return groups.Largest();
}

void Solver2D::Solve(int longestChain)
{
    int needed = 0;
    bool isFine = false;
    for (const SolverBody2D* body : bodies) {
        needed = std::max(needed, body->SubStepsNeeded());
        isFine = isFine || body->NeedsFineSteps();
    }
    if (needed == 0)
        return;
    // Coarse grains are neither cut into short steps nor swept against the walls they might pass in a step.
    solver->SetContinuousPhysics(isFine);

    const int least = longestChain == 0
                          ? (isFine ? leastSubSteps : 1)
                          : std::min(leastJointedSubSteps + longestChain * subStepsPerTiedBody, mostJointedSubSteps);
    const int count = std::clamp(needed, least, mostSubSteps);
    const float seconds = Time::stepSeconds / count;
    for (int left = count; left > 0; --left) {
        for (SolverBody2D* body : bodies)
            body->Steer(left * seconds, seconds);
        solver->Step(seconds, velocityIterations, positionIterations);
    }
}

} // namespace engine
