#include <ctime>

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace engine {
namespace {

using ManyBodies2D = Physics2DTest;

/// Counts what enters it.
class Tally : public Component, public ContactHandler2D {
public:
    int entries = 0;

    void OnTriggerBegin(const Contact2D&) override { ++entries; }
};

/// Grains poured from a pool, one a step, into a bottle that slides to and fro, and put back when they fall out of
/// sight.
class Pour : public Component {
public:
    std::vector<Ref<Node>> pool;
    Vec2 spout{0, 7};
    int poured = 0;
    int pourSteps = 0;

    void OnPhysicsStep() override
    {
        for (const Ref<Node>& grain : pool)
            if (grain->IsActive() && grain->Position().y < -12)
                grain->SetActive(false);
        if (poured >= pourSteps)
            return;
        for (const Ref<Node>& grain : pool)
            if (!grain->IsActive()) {
                grain->SetPosition(spout + Vec2(Random::Float(-0.4f, 0.4f), 0));
                grain->SetActive(true);
                ++poured;
                return;
            }
    }
};

TEST_F(ManyBodies2D, HundredsOfGrainsPourIntoAMovingBottleFarFasterThanRealTime)
{
    constexpr int grainCount = 300;
    constexpr float pourSeconds = 8;
    constexpr float seconds = 12;

    const Ref<Node> bottle = root->AddChild("bottle");
    bottle->Add<Body2D>()->type = BodyType::Kinematic;
    AddBox("left", {-1.2f, 0}, {0.1f, 3}, bottle);
    AddBox("right", {1.2f, 0}, {0.1f, 3}, bottle);
    AddBox("bottom", {0, -1.5f}, {2.5f, 0.1f}, bottle);
    const Ref<Tally> tally = AddTrigger("mouth", {0, 1.3f}, {2.2f, 0.3f})->node->Add<Tally>();
    tally->node->SetParent(bottle);
    const auto body = bottle->Get<Body2D>();
    bottle->Add<Pour>();
    const auto pour = bottle->Get<Pour>();
    pour->pourSteps = static_cast<int>(pourSeconds / Time::stepSeconds);

    const Ref<Node> grains = root->AddChild("grains");
    for (int i = 0; i < grainCount; ++i) {
        const Ref<Node> grain = grains->AddChild("grain", false);
        grain->Add<Collider2D>()->circle = 0.06f;
        grain->Add<Body2D>()->sweepsLoose = false;
        pour->pool.push_back(grain);
    }

    const std::clock_t start = std::clock();
    for (float at = 0; at < seconds; at += 4) {
        body->MoveTo({-1.5f, 0}, 2);
        RunSeconds(2);
        body->MoveTo({1.5f, 0}, 2);
        RunSeconds(2);
    }
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    int inBottle = 0;
    for (const Ref<Node>& grain : pour->pool)
        inBottle += grain->IsActive() && std::abs(grain->Position().x - bottle->Position().x) < 1.2f &&
                    grain->Position().y > -1.5f && grain->Position().y < 1.5f;
    EXPECT_EQ(pour->poured, pour->pourSteps);
    EXPECT_GT(inBottle, 60);
    EXPECT_GE(tally->entries, inBottle);
    // Every grain is awake all the time here, which a level seldom has; the sanitizers slow this several times. A quiet
    // machine runs it at about 12 times real time, 4 with the sanitizers; these leave room for a busy one.
#ifdef __SANITIZE_ADDRESS__
    const double leastRealTime = 1.5;
#else
    const double leastRealTime = 6;
#endif
    EXPECT_GT(seconds / cpuSeconds, leastRealTime) << cpuSeconds << " s for " << seconds << " s";
}

TEST_F(ManyBodies2D, ABodySwitchedOffAndOnStartsAtRest)
{
    AddFloor();
    const auto falling = AddBody(AddBox("grain", {0, 8}, {0.1f, 0.1f}));
    falling->angularVelocity = 200;
    RunSeconds(1);
    ASSERT_LT(falling->velocity.y, -5);
    falling->node->SetActive(false);
    RunSteps(1);
    falling->node->SetPosition(Vec2(0, 8));
    falling->node->SetActive(true);
    EXPECT_EQ(falling->velocity, Vec2());
    EXPECT_EQ(falling->angularVelocity, 0);
    RunSteps(1);
    EXPECT_GT(falling->velocity.y, -0.5f);
    EXPECT_NEAR(falling->Position().y, 8, 0.01f);
}

// A step is cut in two at the least while some awake free body steps finely, and solved whole while none does. Which
// shows in how far a body falls from rest in its first step: g·t² in one part, three quarters of that in two.
TEST_F(ManyBodies2D, GrainsAloneAreSolvedInOneStepAStep)
{
    const float oneStep = 9.81f * Time::stepSeconds * Time::stepSeconds;
    struct Case {
        bool grainsStepFinely;
        bool withAFineBody;
        float fallen;
    };
    const Case cases[] = {{true, false, 0.75f * oneStep}, {false, false, oneStep}, {false, true, 0.75f * oneStep}};
    for (const Case& test : cases) {
        const Ref<Node> pieces = root->AddChild("pieces");
        const auto grain = AddBody(AddBox("grain", {0, 8}, {0.1f, 0.1f}, pieces));
        grain->stepsFinely = test.grainsStepFinely;
        if (test.withAFineBody)
            AddBody(AddBox("block", {5, 8}, {0.5f, 0.5f}, pieces));
        RunSteps(1);
        EXPECT_NEAR(8 - grain->Position().y, test.fallen, oneStep * 0.05f)
            << test.grainsStepFinely << test.withAFineBody;
        pieces->Destroy();
        RunSteps(1);
    }
}

} // namespace
} // namespace engine
