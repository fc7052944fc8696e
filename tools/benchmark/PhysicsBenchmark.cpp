// Prints how many times faster than real time some 2D scenes are simulated on one core.

#include <ctime>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/scene/Time.h"

namespace {

using namespace engine;

constexpr int simulatedSeconds = 20;

/// Stands in for a level's handler.
class Listener : public Component, public ContactHandler2D {};

// It builds into the current scene, so a scene has to exist before any of the builders below runs.
Ref<Collider2D> AddCollider(Vec2 position)
{
    const Ref<Node> node = Scene::Current().Root()->AddChild("thing");
    node->SetPosition(position);
    return node->Add<Collider2D>();
}

Ref<Node> AddTrigger()
{
    const Ref<Collider2D> trigger = AddCollider({Random::Float(-6, 6), Random::Float(0, 12)});
    trigger->box = {1, 1};
    trigger->isTrigger = true;
    trigger->node->Add<Listener>();
    return trigger->node;
}

/// A paddle keeps the heap from falling asleep.
void StirredHeap()
{
    // An open box, 14 wide and 60 high: two walls and a floor.
    AddCollider({})->edge = {{-7, 60}, {-7, 0}, {7, 0}, {7, 60}};
    const Ref<Collider2D> paddle = AddCollider({0, 4});
    paddle->box = {6, 0.4f};
    const Ref<Body2D> motor = paddle->node->Add<Body2D>();
    motor->type = BodyType::Kinematic;
    motor->angularVelocity = 60;
    for (int i = 0; i < 250; ++i) {
        // Rows of 13 from x -6 to 6, within the walls at -7 and 7. Piece 30 falls in column 4 and
        // row 2, so it starts near x -2 at y 10; the jitter keeps the columns from being perfectly
        // straight.
        const Ref<Collider2D> piece = AddCollider({i % 13 - 6 + Random::Float(-0.1f, 0.1f), 8 + i / 13});
        if (i % 2)
            piece->circle = 0.35f;
        else
            piece->box = {0.6f, 0.6f};
        piece->node->Add<Body2D>();
    }
    for (int i = 0; i < 100; ++i)
        AddTrigger()->MoveXTo(Random::Float(-6, 6), 1).SetLoops(forever, Loop::Yoyo);
}

void StillTriggers()
{
    for (int i = 0; i < 100; ++i)
        AddTrigger()->Add<Body2D>()->type = BodyType::Kinematic;
}

void SwingingChain()
{
    Ref<Body2D> previous;
    for (int i = 0; i < 100; ++i) {
        const Ref<Collider2D> link = AddCollider({i * 0.2f, 0});
        link->circle = 0.08f;
        const Ref<HingeJoint2D> joint = link->node->Add<HingeJoint2D>();
        // Links are 0.2 apart, so the anchor lies midway to the link before: link 3 at x 0.6
        // hinges at 0.5, and link 2 is at 0.4.
        joint->anchor = {-0.1f, 0};
        // The exchange hands the joint the body of the link before and keeps the new one for the
        // next turn. The first link gets an empty reference.
        joint->connectedBody = std::exchange(previous, link->node->Add<Body2D>());
    }
}

void Measure(std::string_view name, void (*build)())
{
    Scene scene;
    // The same seed before each build gives the same random layout in every run, so that results
    // can be compared.
    Random::Seed(1);
    build();
    // The clock starts after the build, so only the ticks are measured.
    const std::clock_t begin = std::clock();
    for (int frame = 0; frame < simulatedSeconds * Time::framesPerSecond; ++frame)
        scene.Tick();
    const double seconds = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
    // 20 simulated seconds that take 0.5 seconds of processor time print as 40.0.
    fmt::print("{:<45}{:7.1f} x real time\n", name, simulatedSeconds / seconds);
}

} // namespace

int main()
{
    Measure("250 colliding bodies, 100 moving triggers", StirredHeap);
    Measure("100 still triggers", StillTriggers);
    Measure("a swinging chain of 100 links", SwingingChain);
}
