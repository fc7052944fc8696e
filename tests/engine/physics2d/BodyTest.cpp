/*
 * Checks how bodies move: by velocity, impulse, force, direct placing, tweens and parents, and how
 * thin obstacles, frozen axes and sleep affect them. The tests set up colliders and bodies, run a
 * number of steps or frames, and compare positions with values worked out by hand. Loops that try
 * several cases clear the scene at the end of each round so that no body meets those of the round
 * before. The determinism test builds its own scene instead of using the fixture's.
 */
#include "engine/core/Random.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Bodies2D = Physics2DTest;

TEST_F(Bodies2D, ImpulsesActAtOnceForcesForOneStepAndWritesKeepTheVelocity)
{
    const auto body = root->AddChild("bare")->Add<Body2D>();
    body->gravityScale = 0;
    body->angularDrag = 0;
    body->mass = 2;
    // An impulse is divided by the mass at once, before any step: 4 / 2 = 2.
    body->AddImpulse({4, 0});
    EXPECT_EQ(body->velocity, Vec2(2, 0));
    // The force lasts one step of 0.02 s, adding 100 / 2 * 0.02 = 1 to the upward velocity.
    body->AddForce({0, 100});
    body->angularVelocity = 500;
    RunSteps(10);
    body->node->SetPosition(Vec2(10, 10));
    RunSteps(50);
    // After the node is placed at (10, 10), 50 steps make one second at velocity (2, 1), giving
    // (12, 11).
    EXPECT_THAT(body->Position(), IsNear(Vec2(12, 11), 1e-3f));
    // 60 steps are 1.2 s, and 500 * 1.2 = 600. The body keeps whole turns, while the node's angle
    // is 600 - 360 = 240.
    EXPECT_NEAR(body->Rotation(), 600, 0.1f);
    EXPECT_NEAR(body->node->Angle(), 240, 0.1f);
}

TEST_F(Bodies2D, MovesArriveInOneStepAndKeepTheVelocity)
{
    for (const BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
        const auto box = AddBox("box", {0, 0});
        // The shape sits beside the node's origin, so turning about the shape's centre would shift
        // the position and show up below.
        box->offset = {1, 0};
        const auto body = AddBody(box, type);
        body->velocity = {1, 0};
        // The second move replaces this one. The body arrives exactly at (20, 7), with nothing
        // added for its own velocity.
        body->MovePosition({-3, 0});
        body->MovePosition({20, 7});
        body->MoveRotation(400);
        body->AddImpulse({0, 33});
        RunSteps(1);
        EXPECT_THAT(body->Position(), IsNear(Vec2(20, 7), 0));
        EXPECT_EQ(body->Rotation(), 400);
        // The impulse changes the dynamic body alone; a kinematic one keeps the velocity it was
        // given.
        EXPECT_EQ(body->velocity, Vec2(1, type == BodyType::Dynamic ? 33 : 0));
        scene.Clear();
    }
}

TEST_F(Bodies2D, AThinWallStopsMovesAndFastBodiesAndAThinTriggerNoticesThem)
{
    AddTrigger("gate", {4, 0}, {0.02f, 20});
    AddBox("wall", {10, 0}, {0.05f, 20});
    AddWeightless(AddBox("plate", {7.3f, 8}, {0.1f, 2}))->mass = 1000;
    const auto dragged = AddWeightless(AddBox("dragged", {0, 0}));
    const auto shot = AddWeightless(AddBox("shot", {0, 4}, {0.2f, 0.2f}));
    const auto shotAtPlate = AddWeightless(AddBox("shot", {0, 8}, {0.2f, 0.2f}));
    const auto log = shot->node->Add<ContactLog2D>();
    // At 150 a body covers 3 units per 0.02 s step, far more than the obstacles are thick. The
    // shot goes from x = 3 to 6 in one step, over the gate at 4, and must still report it.
    shot->velocity = shotAtPlate->velocity = {150, 0};
    for (int i = 0; i < 20; ++i) {
        // The target lies behind the wall and is asked for again before each step, so the wall has
        // to hold against repeated moves.
        dragged->MovePosition({25, 0});
        RunSteps(1);
    }
    // The wall's near face is at 10 - 0.025 = 9.975. Less half the box, 0.5, that is 9.475; for
    // the shot, less 0.1, it is 9.875.
    EXPECT_NEAR(dragged->Position().x, 9.47f, 0.03f);
    EXPECT_NEAR(shot->Position().x, 9.87f, 0.03f);
    EXPECT_LT(shotAtPlate->Position().x, 7.5f);
    EXPECT_THAT(log->Take(), ElementsAre("+trigger gate", "-trigger gate", "+collision wall"));
}

TEST_F(Bodies2D, AxesFreezeSeparately)
{
    for (int frozen = 0; frozen < 8; ++frozen) {
        SCOPED_TRACE(frozen);
        const auto body = AddWeightless(AddBox("target", {0, 0}));
        // The three bits of the counter pick the axes, so 5 freezes x and the rotation and leaves
        // y free.
        body->freezeX = frozen & 1;
        body->freezeY = frozen & 2;
        body->freezeRotation = frozen & 4;
        const auto log = body->node->Add<ContactLog2D>();
        // The stone comes in at a slant and hits off centre, so that it pushes along both axes and
        // turns the target. An axis that stays at exactly 0 is then one that was frozen.
        AddWeightless(AddBox("stone", {-3, -0.5f}, {0.3f, 0.3f}))->velocity = {10, 3};
        RunSeconds(1);
        EXPECT_EQ(body->Position().x == 0, body->freezeX);
        EXPECT_EQ(body->Position().y == 0, body->freezeY);
        EXPECT_EQ(body->Rotation() == 0, body->freezeRotation);
        EXPECT_THAT(log->Take(), testing::Contains("+collision stone"));
        scene.Clear();
    }
}

TEST_F(Bodies2D, AParentMovedByPhysicsCarriesAllButFreeBodies)
{
    const auto parent = root->AddChild("parent")->Add<Body2D>();
    parent->gravityScale = 0;
    parent->velocity = {3, 0};
    const auto child = [&](float y, BodyType type) {
        return AddBody(AddBox("child", {0, y}, {1, 1}, parent->node), type, 0);
    };
    const auto free = child(2, BodyType::Dynamic);
    const Ref<Body2D> carried[] = {child(4, BodyType::Kinematic), child(6, BodyType::Static),
                                   child(8, BodyType::Dynamic)};
    // With nothing left to move freely, this dynamic body is carried like the kinematic and static
    // ones.
    carried[2]->FreezeAll();
    RunSteps(100);
    EXPECT_NEAR(free->Position().x, 0, 1e-3f);
    // The parent covers 3 * 2 s = 6, while the free body stays at x = 0 although its node is a
    // child.
    for (const auto& body : carried)
        EXPECT_NEAR(body->Position().x, 6, 1e-2f);
}

TEST_F(Bodies2D, ATweenedKinematicBodyCarriesWhatLiesOnIt)
{
    const auto tray = AddBody(AddFloor(), BodyType::Kinematic);
    const auto crate = AddBody(AddBox("crate", {0, 0.5f}));
    RunSeconds(2);
    tray->node->MoveTo(Vec2(3, 2.5f), 4).SetEase(Ease::InOutSine);
    // The tween takes 4 s, which leaves the crate one second to settle.
    RunSeconds(5);
    EXPECT_THAT(tray->Position(), IsNear(Vec2(3, 2.5f), 0));
    EXPECT_THAT(crate->Position(), IsNear(Vec2(3, 3.5f), 0.3f));
}

TEST_F(Bodies2D, SleepersWakeWhenTheirSupportOrGravityChanges)
{
    // One change pushes the floor up into the crate, three take the support away, and the last
    // turns gravity upwards.
    const std::function<void(Collider2D&)> changes[] = {
        [](Collider2D& floor) { floor.node->SetY(-50); },   [](Collider2D& floor) { floor.node->SetY(0); },
        [](Collider2D& floor) { floor.isTrigger = true; },  [](Collider2D& floor) { floor.SetEnabled(false); },
        [](Collider2D&) { Physics2D::SetGravity({0, 5}); },
    };
    for (const auto& change : changes) {
        const auto floor = AddFloor();
        const auto crate = AddBody(AddBox("crate", {0, 0.5f}));
        RunSeconds(2);
        change(*floor);
        RunSeconds(1);
        // The crate rests at 0.5. The absolute value covers both a fall and a lift.
        EXPECT_GT(std::abs(crate->Position().y - 0.5f), 0.4f) << "change " << &change - changes;
        scene.Clear();
    }
}

TEST_F(Bodies2D, DrawingIsSmoothAlthoughThePositionMovesInSteps)
{
    const auto body = AddWeightless(AddBox("box", {0, 0}));
    body->velocity = {12, 0};
    RunSteps(2);
    // At 12 units a second, 0.1 per frame is a frame of 1/120 s. Unsmoothed drawing would stand
    // still in some frames and jump 12 * 0.02 = 0.24 in others.
    for (int frame = 0; frame < 6; ++frame) {
        const float drawn = body->node->DrawMatrix()[3].x;
        RunFrames(1);
        EXPECT_NEAR(body->node->DrawMatrix()[3].x - drawn, 0.1f, 1e-3f);
    }
}

TEST_F(Bodies2D, DegenerateInputNeverCrashes)
{
    const float odd[] = {0, 0, 1, -1, 2, 3, 1e-3f, 1e-7f, 1e4f, 1e30f, INFINITY, NAN};
    const auto number = [&] { return odd[Random::Int(0, std::size(odd))]; };
    const auto vector = [&] { return Vec2{number(), number()}; };
    AddFloor();
    for (int round = 0; round < 150; ++round) {
        const auto collider = AddBox("odd", vector(), vector());
        collider->circle = number();
        collider->capsule = vector();
        collider->polygon.paths = {{vector(), vector(), vector(), vector(), vector(), vector()}};
        collider->edge = {vector(), vector()};
        collider->friction = number();
        collider->bounciness = number();
        collider->isTrigger = round % 5 == 0;
        // The remainders yield 0, 1, 2, 0, 1, 2, 0, so each of the three body types comes up at
        // least twice in seven rounds.
        const auto body = AddBody(collider, BodyType(round % 7 % 3), number());
        body->mass = number();
        body->drag = number();
        body->freezeX = round % 4 == 0;
        body->velocity = vector();
        body->angularVelocity = number();
        if (round % 3 == 0) {
            const auto spring = body->node->Add<SpringJoint2D>();
            // The newest child is this body's own node, so the one before it is taken. In round 0
            // that is the floor.
            spring->connectedBody = root->Child(root->ChildCount() - 2)->Get<Body2D>();
            spring->anchor = vector();
            spring->frequency = number();
        }
        RunSteps(1);
        body->node->SetScale(vector());
        body->MovePosition(vector());
        body->MoveRotation(number());
        Physics2D::CastRayAll(vector(), vector());
        Physics2D::CollidersAt(vector());
        // The delay spans several steps, so odd bodies of successive rounds exist side by side and
        // can meet.
        body->node->Destroy(0.1f);
    }
    // Longer than the delay of 0.1 s, so the last nodes are gone when the bodies are counted.
    RunSeconds(0.2f);
    EXPECT_EQ(Physics2D::BodyCount(), 0);
}

TEST(Determinism2D, TheSameSeedGivesTheSameFinalState)
{
    // Each run starts from a new scene and the same seed, and draws its random numbers in the same
    // order: a position, then a capsule height for each bean.
    const auto simulate = [] {
        Scene scene;
        Random::Seed(7);
        scene.Root()->AddChild("bowl")->Add<Collider2D>()->edge = {{-6, 9}, {-2, 0}, {2, 0}, {6, 9}};
        for (int i = 0; i < 60; ++i) {
            const Ref<Node> node = scene.Root()->AddChild("bean");
            node->SetPosition(Vec2(0, 8) + Random::InUnitCircle() * 4.f);
            node->Add<Collider2D>()->capsule = {0.5f, Random::Float(0.5f, 1)};
            node->Add<Body2D>();
        }
        for (int frame = 0; frame < 300; ++frame)
            scene.Tick();
        std::vector<Mat4> poses;
        for (const Ref<Node>& node : scene.Root()->Children())
            poses.push_back(node->WorldMatrix());
        return poses;
    };
    // The matrices are compared without a tolerance, so the smallest drift between the two runs
    // fails.
    EXPECT_TRUE(simulate() == simulate());
}

} // namespace
} // namespace engine
