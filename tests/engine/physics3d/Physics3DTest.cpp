/*
 * Runs small 3D scenes through the physics steps and checks where bodies end, which contacts they
 * report and what rays hit. The fixture's helpers put a collider on a new node and, for a ball, a
 * body as well. Tests then move nodes or bodies, run steps, and read the contact log, which is
 * emptied by taking from it. Tests that go through several cases clear the scene after each, so
 * that no collider of one case meets the next.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/core/Random.h"
#include "engine/render/Model.h"
#include "tests/support/ContactLog.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ContactLog3D = ContactLog<Contact3D>;

/// A round slice of a log as a model has it, along y: each side a quad of its own, and each cap a fan about its middle.
ModelPtr Disc(float radius, float thickness, int sides = 16)
{
    // The mesh gets vertices but no indices here, so it serves as a cloud of points for a hull.
    // With 16 sides a cap adds 1 + 16 · 3 = 49 of them, many in the same place.
    auto model = std::make_shared<Model>();
    std::vector<Vec3>& vertices = model->parts.emplace_back().mesh.vertices;
    for (const float y : {-thickness / 2, thickness / 2}) {
        vertices.push_back({0, y, 0});
        for (int side = 0; side < sides; ++side) {
            const Vec2 a = radius * Direction(360.f * side / sides), b = radius * Direction(360.f * (side + 1) / sides);
            // The third point lies on the opposite cap, so the two passes together give both
            // triangles of a side's quad.
            vertices.insert(vertices.end(), {{a.x, y, a.y}, {b.x, y, b.y}, {a.x, -y, a.y}});
        }
    }
    return model;
}

/// Stays upright whatever it meets, and goes under the first disc that it lands on, as the slices of a sawn log do.
struct Slice : Component, ContactHandler3D {
    // Undone in each update, since the physics steps turn the body again in between.
    void OnUpdate() override { node->SetRotation({1, 0, 0, 0}); }
    void OnCollisionBegin(const Contact3D& contact) override
    {
        const Ref<Node> other = contact.body ? contact.body->node : contact.node;
        // A disc that already hangs below this node is refused: going under it would close a ring
        // of parents.
        if (!isPlaced && other->name == "disc" && !other->IsWithin(node)) {
            isPlaced = true;
            node->SetParent(other);
        }
    }
    // Set beforehand on a slice that should stay where it is in the tree, as the lowest of a pile
    // must.
    bool isPlaced = false;
};

class Physics3DTest : public SceneTest {
protected:
    Ref<Collider3D> AddBox(std::string name, Vec3 position, Vec3 size = Vec3(1), Ref<Node> parent = {})
    {
        const Ref<Node> node = (parent ? parent : root)->AddChild(std::move(name));
        node->SetPosition(position);
        const auto collider = node->Add<Collider3D>();
        collider->box = size;
        return collider;
    }

    Ref<Body3D> AddBall(Vec3 position, float radius = 0.5f)
    {
        // The empty size takes the box away and leaves the sphere as the shape.
        const auto collider = AddBox("ball", position, {});
        collider->sphere = radius;
        return collider->node->Add<Body3D>();
    }

    Ref<Collider3D> AddFloor() { return AddBox("floor", {0, -0.5f, 0}, {40, 1, 40}); }

    /// Shakes an open jar full of candies by physics moves, and gives where they end.
    std::vector<Vec3> ShakeJar()
    {
        // The places of the candies are drawn at random, so the seed is set anew in each call;
        // without that two runs could not be compared.
        Random::Seed(3);
        const auto jar = root->AddChild("jar")->Add<Body3D>();
        jar->type = BodyType::Kinematic;
        AddBox("bottom", {}, {4, 0.2f, 4}, jar->node);
        for (const float side : {-2.f, 2.f}) {
            AddBox("wall", {side, 10, 0}, {0.2f, 20, 4}, jar->node);
            AddBox("wall", {0, 10, side}, {4, 20, 0.2f}, jar->node);
        }
        std::vector<Ref<Body3D>> candies;
        // Rising by 0.2 while 0.6 across, the balls may overlap at the start, and the solver has
        // to part them inside the walls.
        for (int i = 0; i < 30; ++i)
            candies.push_back(AddBall({Random::Float(-1, 1), 1 + i * 0.2f, Random::Float(-1, 1)}, 0.3f));
        for (int step = 0; step < 150; ++step) {
            jar->MovePosition({3 * std::sin(step * 0.3f), 0, 0});
            RunSteps(1);
        }
        std::vector<Vec3> places;
        // Measured from the jar, which is somewhere along its swing of 3 to either side when the
        // steps end.
        for (const auto& candy : candies)
            places.push_back(candy->node->Position() - jar->node->Position());
        // Leaves the world empty, so that a second call in the same test meets nothing of the
        // first.
        scene.Clear();
        RunSteps(5);
        return places;
    }
};

TEST_F(Physics3DTest, TriggersBeginStayAndEndForEveryPairOfBodyTypes)
{
    const std::optional<BodyType> types[] = {std::nullopt, BodyType::Kinematic, BodyType::Dynamic};
    // Counts through the pairs as a number of two digits in base 3: row 5 is 5 % 3 = 2, a dynamic
    // port, and 5 / 3 = 1, a kinematic plug. In row 0 neither has a body.
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        const auto port = AddBox("port", {});
        port->isTrigger = true;
        const auto plug = AddBox("plug", {0, 0, 2});
        // Without gravity a dynamic body stays where the test puts it.
        for (const auto& [collider, type] : {std::pair(port, types[row % 3]), std::pair(plug, types[row / 3])})
            if (type)
                static_cast<BodySettings3D&>(*collider->node->Add<Body3D>()) = {.type = *type, .useGravity = false};
        const auto log = plug->node->Add<ContactLog3D>();
        // Boxes of size 1 overlap while their centres are less than 1 apart, so at 0.9 and 0 but
        // not at 2 and 1.1. That makes ten steps inside: the first begins the contact and the
        // other nine are stays.
        for (const float z : {2.f, 0.9f, 0.f, 1.1f}) {
            plug->node->SetZ(z);
            RunSteps(5);
        }
        EXPECT_THAT(log->Take(), ElementsAre("+trigger port", "-trigger port"));
        EXPECT_EQ(log->stays, 9);
        scene.Clear();
    }
}

TEST_F(Physics3DTest, EachShapeLandsOnceAndStaysInContactThroughChanges)
{
    // The three shapes reach 0.5 below their centre, so they come to rest at the same height on a
    // floor whose top is at 0.
    const ColliderShape3D shapes[] = {
        {.box = Vec3(1)},
        {.sphere = 0.5f},
        {.convex = {{-1, -0.5f, -1}, {1, -0.5f, -1}, {1, -0.5f, 1}, {-1, -0.5f, 1}, {0, 0.5f, 0}}}};
    for (const ColliderShape3D& shape : shapes) {
        SCOPED_TRACE(&shape - shapes);
        const auto floor = AddFloor();
        const auto piece = AddBox("piece", {0, 2, 0});
        // Replaces the whole shape, so the box that the helper gave is gone for the sphere and the
        // hull.
        static_cast<ColliderShape3D&>(*piece) = shape;
        const auto body = piece->node->Add<Body3D>();
        const auto log = piece->node->Add<ContactLog3D>();
        RunSeconds(4);
        EXPECT_NEAR(piece->node->Position().y, 0.5f, 0.02f);
        EXPECT_THAT(log->Take(), ElementsAre("+collision floor"));
        EXPECT_NEAR(log->lastBegin.normal.y, 1, 0.01f);
        // A fall of 1.5 from rest ends at √(2 · 9.81 · 1.5) ≈ 5.4.
        EXPECT_NEAR(log->lastBegin.relativeVelocity.y, 5.4f, 0.2f);

        // A new parent, a freeze and its release must not end the contact and begin it again, so
        // the log has to stay empty.
        piece->node->SetParent(root->AddChild("stack"));
        body->FreezeAll();
        RunSteps(5);
        body->Unfreeze();
        RunSeconds(4);
        EXPECT_THAT(log->Take(), IsEmpty());
        floor->node->Destroy();
        RunSeconds(1);
        EXPECT_THAT(log->Take(), ElementsAre("-collision floor"));
        // Falling freely for a second takes it about 4.9 down from 0.5.
        EXPECT_LT(piece->node->Position().y, -3);
        scene.Clear();
    }
}

TEST_F(Physics3DTest, ImpulsesFreezesAndLayersDecideAFlight)
{
    AddBox("wall", {0, 0, 10}, {20, 20, 0.1f});
    AddBox("net", {0, 0, 5}, {20, 20, 0.1f})->node->SetLayer("Net");
    root->Add<LayerRules>()->ignore = {{"Net", "Default"}};
    const auto ball = AddBall({}, 0.2f);
    ball->mass = 0.5f;
    ball->freezePosition = {.x = true, .y = true};
    const auto log = ball->node->Add<ContactLog3D>();
    // An impulse of 75 on a mass of 0.5 gives a speed of 150, at which the wall's thickness of 0.1
    // is crossed in 1/1500 s. The parts along x and y must be lost to the freeze.
    ball->AddImpulse({10, 10, 75});
    RunSeconds(1);
    // The wall's near face is at 10 - 0.05 = 9.95, and the ball's radius of 0.2 stops its centre
    // at 9.75.
    EXPECT_NEAR(Length(ball->node->Position() - Vec3(0, 0, 9.75f)), 0, 0.03f);
    EXPECT_THAT(log->Take(), ElementsAre("+collision wall"));
}

TEST_F(Physics3DTest, AFrozenBodyThatIsPlacedOnAStillColliderCollides)
{
    AddFloor();
    const auto knife = AddBall({0, 2, 0});
    knife->FreezeAll();
    const auto log = knife->node->Add<ContactLog3D>();
    knife->node->MoveYTo(0.2f, 0.3f);
    RunSeconds(1);
    // The ball of radius 0.5 is now 0.3 deep in the floor. Being frozen it is not pushed out,
    // hence the exact comparison, but the contact is still reported.
    EXPECT_EQ(knife->node->Position().y, 0.2f);
    EXPECT_THAT(log->Take(), ElementsAre("+collision floor"));
}

TEST_F(Physics3DTest, AShakenJarKeepsItsCandiesAndTheSameSeedGivesTheSameEnd)
{
    const std::vector<Vec3> places = ShakeJar();
    for (const Vec3 place : places)
        EXPECT_TRUE(std::abs(place.x) < 2 && std::abs(place.z) < 2 && place.y > 0)
            << place.x << " " << place.y << " " << place.z;
    // Compared bit by bit, without a tolerance: the steps have to be repeatable, not just close.
    EXPECT_TRUE(places == ShakeJar());
}

TEST_F(Physics3DTest, AModelGivesTheCornersOfItsHull)
{
    AddFloor();
    const auto disc = AddBox("disc", {0, 2, 0}, {});
    disc->model = Disc(1, 0.4f);
    disc->node->Add<Body3D>();
    RunSeconds(2);
    // Two caps of 16 corners; the middles of the caps and the repeated vertices are not corners of
    // the hull.
    EXPECT_EQ(disc->WorldHull().points.size(), 32u);
    EXPECT_NEAR(disc->node->Position().y, 0.2f, 0.002f);
    // Goes down close to the rim and must meet the flat top, at twice the resting height of 0.2.
    EXPECT_NEAR(Physics3D::CastRay({{0, 10, 0.9f}, {0, -1, 0}})->point.y, 0.4f, 0.01f);
}

// Slices cut off one after another fall tumbling, are set upright in every frame, and each goes under the slice that it
// lands on while both may still be falling. Frozen, they move with the one below, whether it is tweened or written.
TEST_F(Physics3DTest, BodiesPutUnderFallingBodiesStackAndAreCarriedOnceFrozen)
{
    AddFloor();
    const ModelPtr model = Disc(1, 0.4f);
    std::vector<Ref<Body3D>> discs;
    for (int i = 0; i < 3; ++i) {
        const auto disc = AddBox("disc", {0.3f * i, 1 + 0.5f * i, 0}, {});
        disc->model = model;
        // The first is marked as placed, or it would go under the next one when that lands on it.
        disc->node->Add<Slice>()->isPlaced = i == 0;
        discs.push_back(disc->node->Add<Body3D>());
        discs.back()->angularVelocity = {-2, 0, 0};
        // Lets a disc fall for a moment before the next is made, so that they are in the air
        // together.
        RunSeconds(0.25f);
    }
    RunSeconds(3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(discs[i]->node->Position().y, 0.2f + 0.4f * i, 0.002f);
        EXPECT_EQ(discs[i]->node->Rotation(), Quat(1, 0, 0, 0));
        EXPECT_EQ(discs[i]->node->Parent(), i == 0 ? root : discs[i - 1]->node);
    }

    const Vec3 above = discs[2]->node->LocalPosition();
    const Vec3 offset = discs[2]->node->Position() - discs[0]->node->Position();
    for (const auto& disc : discs)
        disc->FreezeAll();
    discs[0]->node->MoveXTo(2, 0.3f);
    RunSeconds(1);
    // Written at once rather than tweened, and to the middle disc: the upper one must follow, the
    // lower one stay.
    discs[1]->node->SetZ(discs[1]->node->Position().z + 0.5f);
    RunSeconds(1);
    EXPECT_EQ(discs[0]->node->Position().x, 2);
    EXPECT_NEAR(Length(discs[2]->node->Position() - discs[0]->node->Position() - offset - Vec3(0, 0, 0.5f)), 0, 1e-4f);
    // Exact, because being carried should move the parents alone and leave the local place
    // untouched.
    EXPECT_EQ(discs[2]->node->LocalPosition(), above);
}

TEST_F(Physics3DTest, ATweenedKinematicBodyImpartsItsVelocity)
{
    const auto bat = AddBox("bat", {})->node->Add<Body3D>();
    bat->type = BodyType::Kinematic;
    const auto ball = AddBall({2, 0, 0});
    ball->useGravity = false;
    // The ball rests for three seconds first, so the bat has to set a body going that has long
    // been still.
    RunSeconds(3);
    // 3 units in 0.5 s is a speed of 6. The linear ease keeps it the same at the moment of the
    // hit, when the bat has gone 1 unit.
    bat->node->MoveXTo(3, 0.5f).SetEase(Ease::Linear);
    RunSeconds(1);
    EXPECT_EQ(bat->node->Position(), Vec3(3, 0, 0));
    EXPECT_NEAR(ball->velocity.x, 6, 0.3f);
}

TEST_F(Physics3DTest, RaysHitNearestFirstAndByLayer)
{
    const auto ball = AddBall({0, 0, 5}, 1);
    const auto jar = AddBox("jar", {});
    // Turned by 45° the unit box points an edge at the ray, √2 / 2 ≈ 0.707 before its centre.
    jar->node->SetAngles({0, 45, 0});
    jar->node->SetLayer("Jar");
    const Ray ray{{0, 0, -100}};
    const auto hits = Physics3D::CastRayAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].point.z, -0.707f, 0.005f);
    // The ball's near side is at z = 5 - 1 = 4, which is 104 from the start at -100.
    EXPECT_NEAR(hits[1].distance, 104, 0.005f);
    EXPECT_EQ(Physics3D::CastRay(ray, 200, {.except = {"Jar"}})->node, ball->node);
    // Just inside the turned box's outline, 0.707 to the side and 0.5 up. The next ray passes
    // outside it and, at √(0.72² + 0.72²) ≈ 1.02 from the axis, outside the ball too.
    EXPECT_EQ(Physics3D::CastRay({{0.69f, 0.49f, -100}})->node, jar->node);
    EXPECT_FALSE(Physics3D::CastRay({{0.72f, 0.72f, -100}}));
    // Ends at z = -1, short of the box.
    EXPECT_FALSE(Physics3D::CastRay(ray, 99));
}

TEST_F(Physics3DTest, DegenerateInputNeverCrashes)
{
    // Zero is listed three times so that it is drawn more often than the others.
    const std::vector<float> odd{0, 0, 0, 1, -1, 2, 3, 1e-3f, 1e-7f, 1e4f, 1e30f, INFINITY, NAN};
    const auto vector = [&] { return Vec3{Random::Pick(odd), Random::Pick(odd), Random::Pick(odd)}; };
    AddFloor();
    for (int round = 0; round < 300; ++round) {
        // In even rounds there is no box, so the sphere or the hull has to carry the shape alone.
        const auto collider = AddBox("odd", vector(), round % 2 ? vector() : Vec3());
        collider->sphere = Random::Pick(odd);
        collider->convex = {vector(), vector(), vector()};
        collider->isTrigger = round % 5 == 0;
        const auto body = collider->node->Add<Body3D>();
        body->type = BodyType(round % 7 % 3);
        body->mass = Random::Pick(odd);
        body->velocity = vector();
        body->angularVelocity = vector();
        RunSteps(1);
        body->node->SetScale(vector());
        body->MovePosition(vector());
        body->MoveRotation(FromAngles(vector()));
        Physics3D::CastRayAll({vector(), vector()});
        // Destroyed with a delay, so bodies of several rounds are in the world together and meet
        // each other.
        body->node->Destroy(0.1f);
    }
    // Outlasts the delay of the last body, after which none may be left.
    RunSeconds(0.2f);
    EXPECT_EQ(Physics3D::BodyCount(), 0);
}

} // namespace
} // namespace engine
