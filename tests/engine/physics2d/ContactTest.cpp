/*
 * Checks which contact events colliders report, in which order and how often, and what ray and
 * overlap queries find. A ContactLog2D on a node records a begin as "+" and an end as "-",
 * followed by the kind and the other node's name, and counts the steps a contact lasts in stays.
 * Changes made between steps turn into events when a step runs, so the tests change something, run
 * steps and then take the log. Queries, by contrast, must answer for the scene as it stands,
 * without a step.
 */
#include "engine/scene/Fields.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Contacts2D = Physics2DTest;

TEST_F(Contacts2D, TriggersBeginStayAndEndForEveryPairOfBodyTypes)
{
    const std::optional<BodyType> types[] = {std::nullopt, BodyType::Static, BodyType::Kinematic, BodyType::Dynamic};
    // The row encodes the case: row % 4 is the slot's type, row / 4 % 4 the piece's, and from 16
    // on the piece is a trigger too. Row 22 gives a kinematic slot and a static piece that is a
    // trigger.
    for (int row = 0; row < 32; ++row) {
        SCOPED_TRACE(row);
        const auto slot = AddTrigger("slot", {0, 0});
        const auto piece = AddBox("piece", {5, 0});
        piece->isTrigger = row >= 16;
        for (const auto& [collider, type] : {std::pair(slot, types[row % 4]), std::pair(piece, types[row / 4 % 4])})
            if (type)
                AddBody(collider, *type, 0);
        const auto slotLog = slot->node->Add<ContactLog2D>();
        const auto pieceLog = piece->node->Add<ContactLog2D>();
        RunSteps(1);
        piece->node->SetX(0.5f);
        RunSteps(60);
        piece->node->SetX(5);
        RunSteps(1);

        EXPECT_THAT(slotLog->Take(), ElementsAre("+trigger piece", "-trigger piece"));
        EXPECT_THAT(pieceLog->Take(), ElementsAre("+trigger slot", "-trigger slot"));
        // The first of the 60 overlapping steps is the begin, which leaves 59 stays.
        EXPECT_EQ(pieceLog->stays, 59);
        scene.Clear();
    }
}

TEST_F(Contacts2D, ChangesFakeNoEndAndBeginWhileTheContactLasts)
{
    const std::function<void(Collider2D&)> changes[] = {
        [](Collider2D& piece) { piece.node->SetScale(Vec2(1.3f, 1)); },
        [](Collider2D& piece) { piece.box.x = 2; },
        [&](Collider2D& piece) { piece.node->SetParent(root->AddChild("shelf")); },
        [](Collider2D& piece) { piece.node->SetLayer("UI"); },
        [](Collider2D& piece) { piece.Body()->type = BodyType::Static; },
        [](Collider2D& piece) { piece.Body()->type = BodyType::Dynamic; },
        [](Collider2D& piece) { piece.Body()->FreezeAll(); },
    };
    AddFloor();
    AddTrigger("zone", {0, 1});
    // The piece starts inside the zone and 0.1 above its resting height, so the zone is reported
    // before the floor.
    const auto piece = AddBox("piece", {0, 0.6f});
    AddBody(piece);
    const auto log = piece->node->Add<ContactLog2D>();
    RunSeconds(2);
    EXPECT_THAT(log->Take(), ElementsAre("+trigger zone", "+collision floor"));

    // The changes build on each other, since nothing is reset between rounds except the count of
    // stays.
    for (const auto& change : changes) {
        log->stays = 0;
        change(*piece);
        RunSteps(50);
        EXPECT_THAT(log->Take(), IsEmpty()) << "change " << &change - changes;
        // Two contacts, zone and floor, over 50 steps make 100. They have to go on counting while
        // the piece is static or frozen as well.
        EXPECT_EQ(log->stays, 100);
    }

    // The overlap with the zone lasts; only the collision is really over.
    piece->isTrigger = true;
    RunSteps(1);
    EXPECT_THAT(log->Take(), ElementsAre("-collision floor"));
}

TEST_F(Contacts2D, FlippingTheTriggerFlagKeepsAnOverlapAsTheOtherKindOfContact)
{
    // A piece lying across a shelf, as a level does when a piece overlaps another and becomes a trigger for a while.
    AddBox("shelf", {0, 0}, {4, 1});
    const auto piece = AddBox("piece", {0.5f, 0.2f});
    // The piece overlaps the solid shelf, so it is frozen to keep the collision from pushing it
    // out.
    AddWeightless(piece)->FreezeAll();
    const auto log = piece->node->Add<ContactLog2D>();
    RunSteps(1);
    EXPECT_THAT(log->Take(), ElementsAre("+collision shelf"));

    // The piece starts out solid, so each round, the first included, really flips the flag.
    for (const bool isTrigger : {true, false, true, false}) {
        SCOPED_TRACE(isTrigger);
        log->stays = 0;
        piece->isTrigger = isTrigger;
        RunSteps(10);
        EXPECT_THAT(log->Take(), IsEmpty());
        // All ten steps count as stays, including the one that takes in the new kind.
        EXPECT_EQ(log->stays, 10);
    }
    // Once the shapes part, the contact ends as the kind it last was.
    piece->isTrigger = true;
    // Gives the new flag a step of its own before the move ends the contact.
    RunSteps(1);
    piece->node->SetX(5);
    RunSteps(1);
    EXPECT_THAT(log->Take(), ElementsAre("-trigger shelf"));
}

TEST_F(Contacts2D, SwitchingOffScalingAwayAndDestroyingEndAContact)
{
    const auto log = AddTrigger("slot", {0, 0})->node->Add<ContactLog2D>();
    const auto piece = AddBox("piece", {0, 0});
    const auto step = [&] {
        RunSteps(1);
        return log->Take();
    };
    EXPECT_THAT(step(), ElementsAre("+trigger piece"));
    // Off and on again between two steps leaves the collider as it was, yet the contact is
    // reported as ended and begun anew.
    piece->SetEnabled(false);
    piece->SetEnabled(true);
    EXPECT_THAT(step(), ElementsAre("-trigger piece", "+trigger piece"));
    // At scale 0 the shape has no area left to overlap; a mirrored one at -1 counts again.
    piece->node->SetScale(0);
    EXPECT_THAT(step(), ElementsAre("-trigger piece"));
    piece->node->SetScale(-1);
    EXPECT_THAT(step(), ElementsAre("+trigger piece"));
    // The end still names the piece although its node is being destroyed.
    piece->node->Destroy();
    EXPECT_THAT(step(), ElementsAre("-trigger piece"));
}

TEST_F(Contacts2D, AConcaveChildColliderMakesOneEventForItsNodeAndItsBody)
{
    const auto floorLog = AddFloor()->node->Add<ContactLog2D>();
    const Ref<Node> table = root->AddChild("table");
    table->SetY(5);
    table->SetScale(0.01f);
    const auto body = table->Add<Body2D>();
    const auto legs = table->AddChild("legs")->Add<Collider2D>();
    // The outline is a table with a gap between its legs, 200 by 100 units, which the scale of
    // 0.01 makes 2 by 1. It meets the floor at two places, but each log may hold one begin.
    legs->polygon.paths = {{{-100, 0}, {-50, 0}, {-50, 50}, {50, 50}, {50, 0}, {100, 0}, {100, 100}, {-100, 100}}};
    const auto bodyLog = table->Add<ContactLog2D>();
    const auto legsLog = legs->node->Add<ContactLog2D>();
    RunSeconds(2);

    EXPECT_THAT(bodyLog->Take(), ElementsAre("+collision floor"));
    EXPECT_THAT(legsLog->Take(), ElementsAre("+collision floor"));
    // The floor is told the node that holds the collider, while the contact's body is the one on
    // the parent.
    EXPECT_THAT(floorLog->Take(), ElementsAre("+collision legs"));
    EXPECT_EQ(floorLog->lastBegin.body, body);
    EXPECT_THAT(bodyLog->lastBegin.normal, IsNear(Vec2(0, 1), 0.01f));
    // A fall of 5 units ends at sqrt(2 * 9.81 * 5) = 9.9. The sign is positive because, seen from
    // the table, the floor comes upwards.
    EXPECT_THAT(bodyLog->lastBegin.relativeVelocity, IsNear(Vec2(0, 9.9f), 0.2f));
    EXPECT_NEAR(bodyLog->lastBegin.point.y, 0, 0.03f);
}

TEST_F(Contacts2D, ATemplateGivesOneOutlineOrSeveral)
{
    // The first case is a plain list of points, the second a list of outlines. Together the two
    // outlines reach from x = 0 to 7.
    const std::pair<const char*, float> cases[] = {
        {R"({"polygon": [[0, 0], [2, 0], [0, 2]]})", 2},
        {R"({"polygon": [[[0, 0], [2, 0], [0, 2]], [[5, 0], [7, 0], [5, 2]]]})", 7},
    };
    for (const auto& [json, width] : cases) {
        const auto collider = AddBox("piece", {}, {});
        Fields::Of(*collider).Read(Data::FromJson(json), {});
        // Measuring a copy also shows that the outlines that were read survive copying.
        EXPECT_EQ(collider->node->Copy()->Get<Collider2D>()->Bounds().Size(), Vec2(width, 2));
    }
}

TEST_F(Contacts2D, EndsComeBeforeBegins)
{
    // Added first on purpose: if events came in the order of creation, the begin with "new" would
    // precede the end with "old".
    AddTrigger("new", {3, 0});
    AddTrigger("old", {0, 0});
    const auto log = AddBox("piece", {0, 0})->node->Add<ContactLog2D>();
    RunSteps(1);
    log->node->SetX(3);
    RunSteps(1);
    EXPECT_THAT(log->Take(), ElementsAre("+trigger old", "-trigger old", "+trigger new"));
}

TEST_F(Contacts2D, HandlersMayDestroyAndRetypeAnything)
{
    const auto floor = AddFloor();
    const auto log = floor->node->Add<ContactLog2D>();
    for (int i = 0; i < 4; ++i)
        AddBody(AddBox("crate", {i * 2, 1}));
    int begins = 0;
    // The first crate to land turns static, the second is destroyed, and the third destroys the
    // floor, which holds this very log.
    log->onBegin = [&](const Contact2D& other) {
        if (++begins == 1)
            other.body->type = BodyType::Static;
        else
            (begins == 2 ? other.node : floor->node)->DestroyNow();
    };
    RunSeconds(1);
    EXPECT_EQ(begins, 3);
    // Four crates less the destroyed one; the floor has no body. The fourth crate adds no begin,
    // since the floor is gone by then.
    EXPECT_EQ(Physics2D::BodyCount(), 3);
}

TEST_F(Contacts2D, LayersThatIgnoreEachOtherNeitherCollideNorTrigger)
{
    AddFloor()->node->SetLayer("UI");
    AddTrigger("zone", {0, -3}, {9, 1})->node->SetLayer("Zone");
    root->AddChild("rules")->Add<LayerRules>()->ignore = {{"Zone", "UI", "OnlyIgnoreUI"}};
    const auto body = AddBody(AddBox("piece", {0, 0.5f}));
    RunSeconds(2);
    // Added after the landing, so the log has no begin for the floor but must still get the end.
    // The zone lies in the path of the fall and must not appear.
    const auto log = body->node->Add<ContactLog2D>();
    body->node->SetLayer("OnlyIgnoreUI");
    RunSeconds(2);
    EXPECT_LT(body->Position().y, -10);
    EXPECT_THAT(log->Take(), ElementsAre("-collision floor"));
}

TEST_F(Contacts2D, QueriesSeeTheSceneAsItIsBetweenSteps)
{
    const auto ball = AddBox("ball", {0, 0}, {});
    ball->circle = 1;
    const auto pill = AddTrigger("pill", {0, 0}, {});
    pill->capsule = {1, 4};
    const auto line = AddBox("line", {0, 0}, {});
    line->edge = {{8, -1}, {8, 1}};
    RunSteps(1);
    // No step follows these changes. The pill now lies on its side from x = 2 to 6, half a unit
    // above and below y = 0.
    pill->node->SetPosition(Vec3(4, 0, -1));
    pill->node->SetAngle(90);
    pill->node->SetLayer("UI");

    std::vector<float> distances;
    for (const RayHit2D& hit : Physics2D::CastRayAll({0, 0}, {5, 0}))
        distances.push_back(hit.distance);
    // The ray starts inside the ball, hence 0. Its direction has length 5, but the distances are
    // in units of the scene: 2 to the pill and 8 to the line.
    EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(1e-3f), {0, 2, 8}));
    // Coming from the right, the ray would meet the line at 8 first, but the layer filter leaves
    // it out.
    EXPECT_EQ(Physics2D::CastRay({9, 0}, {-1, 0}, 5, {.only = {"UI"}})->collider, pill);
    // The ray ends at y = 3 - 2.4 = 0.6, just above the pill's side at 0.5.
    EXPECT_FALSE(Physics2D::CastRay({4, 3}, {0, -1}, 2.4f));
    EXPECT_THAT(Physics2D::Overlapping(Convex::Circle({1.5f, 0}, 0.6f)), ElementsAre(pill, ball));
    EXPECT_THAT(Physics2D::CollidersAt({5.5f, 0.4f}), ElementsAre(pill));
    // Inside the pill's bounding box but outside its round end: the point is 0.64 from the end's
    // centre at (5.5, 0), whose radius is 0.5.
    EXPECT_THAT(Physics2D::CollidersAt({5.95f, 0.45f}), IsEmpty());
}

// A ball that meets a cushion slower than the bounce threshold stops dead against it; the lower threshold of the pair
// decides, so a ball or a cushion that lowers it makes a slow roll come back off the wall.
TEST_F(Contacts2D, SlowContactsBounceOnlyBelowTheirThreshold)
{
    struct Case {
        float ballThreshold, wallThreshold;
        bool bounces;
    };
    // The ball comes in at 0.8, so the lower threshold of each pair has to be under that for a
    // bounce.
    const Case cases[] = {{1, 1, false}, {0.1f, 1, true}, {1, 0.1f, true}, {0.1f, 0.1f, true}, {0.5f, 0.5f, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.ballThreshold);
        SCOPED_TRACE(row.wallThreshold);
        const auto wall = AddBox("cushion", {3, 0}, {1, 10});
        wall->bounciness = 1;
        wall->bounceThreshold = row.wallThreshold;
        const auto ball = AddBox("ball", {0, 0});
        // Takes the default box away, leaving the circle as the only shape.
        ball->box = {};
        ball->circle = 0.5f;
        ball->bounciness = 1;
        ball->bounceThreshold = row.ballThreshold;
        const auto body = AddWeightless(ball);
        body->velocity = {0.8f, 0};
        // The gap to the cushion is 2.5 - 0.5 = 2 units, or 2.5 s at 0.8, so half a second remains
        // after the impact.
        RunSeconds(3);
        if (row.bounces)
            EXPECT_LT(body->velocity.x, -0.7f);
        else
            EXPECT_NEAR(body->velocity.x, 0, 0.05f);
        scene.Clear();
    }
}

} // namespace
} // namespace engine
