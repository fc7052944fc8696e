/*
 * Builds small node trees, mostly from JSON templates, runs frames or seconds, and checks
 * lifetimes, handles, copies, poses, rectangles and routines. Probe components write their
 * callbacks to a shared list of events, which the fixture empties before each test, so order can
 * be compared as text. Errors that the engine reports are taken from the errors member where a
 * test provokes them. Routines count their finished waits into the test's own integers, which
 * shows which clock or state drives them.
 */
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> events;

class Probe : public Component {
public:
    enum class Mood { Calm, Wild };

    // These names are the keys that a template's "fields" may use, and the mood names stand in the
    // order of the enum's values.
    void Describe(Fields& fields) override
    {
        fields("speed", speed);
        fields("mood", mood, {"calm", "wild"});
        fields("friends", friends);
        fields("response", response);
    }

    float speed = 1;
    Mood mood = Mood::Calm;
    std::vector<Ref<Node>> friends;
    ResponseCurve response;
    // Replaces the "update" note when set, so a test can act from inside the callback.
    std::function<void()> update;

private:
    void Note(const char* moment) { events.push_back(node->name + " " + moment); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override { update ? update() : Note("update"); }
};
REGISTER_COMPONENT(Probe);

class Nodes : public SceneTest {
protected:
    Nodes() { events.clear(); }

    Ref<Node> Create(const char* json) { return Template(Data::FromJson(json)).Create(root); }
    // The friends are paths from the node itself, here its child and its parent. As c is inactive,
    // its Probe notes nothing when the family is created and run.
    Ref<Node> CreateFamily()
    {
        return Create(
            R"({"name": "a", "components": [{"type": "Probe", "fields": {"mood": "wild", "friends": ["b", ".."]}}],
            "children": [{"name": "b", "components": [{"type": "Probe"}]},
                         {"name": "c", "active": false, "components": [{"type": "Probe"}]}]})");
    }
};

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(Length(actual - expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(Nodes, LiveAndDieInOrder)
{
    const Ref<Node> a = CreateFamily();
    const Ref<Probe> b = a->Get<Probe>("b");
    a->Destroy();
    // A second request changes nothing. Destruction waits for the end of the frame, so b is still
    // alive below and both probes get one update before they go.
    a->Destroy();
    EXPECT_TRUE(b);
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("a create", "b create", "a start", "b start", "a update", "b update", "a disable",
                                    "b disable", "a destroy", "b destroy"));
    // A newcomer must not bring the old handles back to life, even if it takes over the place of
    // what died.
    root->AddChild("heir")->Add<Probe>();
    EXPECT_FALSE(a || b);
}

TEST_F(Nodes, AnEmptyHandleEndsOnlyItsCallback)
{
    const Ref<Node> a = CreateFamily();
    a->Get<Probe>()->update = [a] { a->Find("nobody")->SetActive(false); };
    RunFrames(1);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("empty handle")));
    // The callback of a broke off, yet b was still updated in the same frame.
    EXPECT_EQ(events.back(), "b update");
}

TEST_F(Nodes, CanDestroyThemselvesAtOnceInACallback)
{
    const Ref<Node> a = CreateFamily();
    a->Get<Probe>()->update = [a] { a->DestroyNow(); };
    RunFrames(2);
    EXPECT_EQ(events.back(), "b destroy");
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(Nodes, CopiesTakeFieldsAndLateComponentsAndRemapInnerReferences)
{
    const Ref<Node> a = CreateFamily();
    a->Find("c")->Add<Probe>()->speed = 7;
    const Ref<Node> copy = a->Copy(a);
    EXPECT_EQ(copy->name, "a(Clone)");
    EXPECT_EQ(copy->ChildCount(), 2);
    EXPECT_EQ(copy->Get<Probe>()->mood, Probe::Mood::Wild);
    // "b" now means the copy's own child, while root lies outside the copied tree and stays as it
    // was, although the copy's parent is a.
    EXPECT_THAT(copy->Get<Probe>()->friends, ElementsAre(copy->Find("b"), root));
    EXPECT_FALSE(copy->Find("c")->IsActive());
    EXPECT_EQ(copy->Find("c")->GetAll<Probe>().at(1)->speed, 7);
}

TEST_F(Nodes, ReadAResponseCurveAsPointsInAnyOrder)
{
    const Ref<Probe> probe =
        Create(R"({"components": [{"type": "Probe", "fields": {"response": [[1, 0.1], [0, 0.3], [0.5, 0.2]]}}]})")
            ->Get<Probe>();
    // Input beyond the ends takes the end's value, and between points it is linear: 0.25 lies
    // halfway from 0.3 to 0.2, which gives 0.25.
    const std::vector<std::pair<float, float>> cases{{-1, 0.3f}, {0, 0.3f}, {0.25f, 0.25f}, {0.75f, 0.15f}, {2, 0.1f}};
    for (const auto& [input, value] : cases)
        EXPECT_NEAR(probe->response(input), value, 1e-5f) << input;
    EXPECT_EQ(ResponseCurve()(0.5f), 0);
}

TEST_F(Nodes, ABadTemplateLeavesNothing)
{
    EXPECT_FALSE(Create(R"({"components": [{"type": "Probe", "fields": {"sped": 2}}]})"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("sped")));
    // The unknown field is found before a Probe notes even its creation.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(Nodes, ReparentingKeepsThePoseAndRefusesCycles)
{
    const Ref<Node> holder = Create(
        R"({"position": [3, 4], "rotation": [0, 0, 90], "scale": [2, 2, 2], "size": [10, 10], "pivot": [0, 0]})");
    const Ref<Node> item = Create(R"({"position": [1, 1], "rotation": [20, 30, -40], "size": [2, 2]})");
    item->SetParent(holder);
    ExpectNear(item->Position(), {1, 1, 0});
    // From (3, 4) to (1, 1) is (-2, -3); turned back by 90 degrees that is (-3, 2), and halved for
    // the scale (-1.5, 1). The anchored position counts from the holder's middle, which is at (5,
    // 5) because its pivot is a corner.
    ExpectNear(item->LocalPosition(), {-1.5f, 1, 0});
    ExpectNear({item->AnchoredPosition(), 0}, {-6.5f, -4, 0});
    ExpectNear(item->Angles(), {20, 30, 320});
    ExpectNear(item->WorldScale(), Vec3(1));

    holder->SetParent(item);
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_EQ(holder->Parent(), root);

    // With no scale the child can only be where its holder is, so neither the position that can't
    // be reached nor the NaN may leave a trace.
    holder->SetScale(0);
    item->SetPosition(Vec2(9, 9));
    item->SetPosition(Vec2(NAN, 0));
    ExpectNear(item->Position(), {3, 4, 0});
}

TEST_F(Nodes, RectanglesFollowTheirParent)
{
    const Ref<Node> page =
        Create(R"({"size": [100, 200], "children": [{"size": [-20, 10], "anchorMin": [0, 1], "anchorMax": [1, 1]}]})");
    EXPECT_EQ(page->Child(0)->Size(), Vec2(80, 10));
    page->SetSize({300, 400});
    // The anchors span the top edge, so the width is the parent's less 20, 300 - 20 = 280, and the
    // height of 10 lies evenly about the top at 200.
    EXPECT_EQ(page->Child(0)->WorldRect(), (Rect{{-140, 195}, {140, 205}}));
}

// Adds one after each finished wait and has no end of its own, so the integer must outlive the
// routine.
Routine Count(int* count, Wait wait)
{
    for (;; ++*count)
        co_await wait;
}

TEST_F(Nodes, WaitsFollowTheirOwnClocks)
{
    const Ref<Probe> probe = root->AddChild("a")->Add<Probe>();
    int seconds = 0, real = 0, frames = 0, steps = 0;
    probe->Start(Count(&seconds, Seconds(0.1f)));
    probe->Start(Count(&real, RealSeconds(0.1f)));
    probe->Start(Count(&frames, NextFrame()));
    probe->Start(Count(&steps, NextStep()));
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(1);
    // The second run has a time scale of 0, so only real time and frames go on: 10 + 10 real waits
    // and 120 + 120 frames, but no more scaled seconds or physics steps.
    EXPECT_THAT((std::vector{seconds, real, frames, steps}), ElementsAre(10, 20, 240, 50));
}

TEST_F(Nodes, AFrozenSubtreeNeitherUpdatesNorRunsItsRoutinesUntilThawed)
{
    const Ref<Node> page = root->AddChild("page");
    const Ref<Probe> inside = page->AddChild("fire")->Add<Probe>();
    const Ref<Probe> outside = root->AddChild("panel")->Add<Probe>();
    int updates = 0, frames = 0, outsideFrames = 0;
    inside->update = [&] { ++updates; };
    inside->Start(Count(&frames, NextFrame()));
    outside->Start(Count(&outsideFrames, NextFrame()));
    RunFrames(2);
    Scene::Current().Freeze(page);
    RunFrames(5);
    // The five frozen frames are lost to the page and are not made up for after the thaw.
    EXPECT_THAT((std::vector{updates, frames, outsideFrames}), ElementsAre(2, 2, 7));
    Scene::Current().Thaw(page);
    RunFrames(2);
    EXPECT_THAT((std::vector{updates, frames}), ElementsAre(4, 4));
}

TEST_F(Nodes, RoutinesStopByHandleNameDeactivationAndDeath)
{
    const std::function<void(Probe&, RoutineHandle)> stops[] = {
        [](Probe&, RoutineHandle handle) { handle.Stop(); },
        [](Probe& probe, RoutineHandle) { probe.Stop("count"); },
        [](Probe& probe, RoutineHandle) { probe.node->SetActive(false), probe.node->SetActive(true); },
        [](Probe& probe, RoutineHandle) { probe.DestroyNow(); },
    };
    for (const auto& stop : stops) {
        const Ref<Probe> probe = root->AddChild("a")->Add<Probe>();
        int count = 0;
        const RoutineHandle handle = probe->Start("count", Count(&count, NextFrame()));
        RunFrames(3);
        stop(*probe, handle);
        RunFrames(3);
        EXPECT_EQ(count, 3);
        EXPECT_FALSE(handle.IsRunning());
    }
}

Routine FailInside()
{
    // The condition is tested by the scene and not in the routine's body, but its exception must
    // still end the routine, with a single report although more frames follow.
    co_await Until([]() -> bool { return Time::Frame() < 2 ? false : throw std::runtime_error("inner"); });
    events.push_back("went on");
}

TEST_F(Nodes, AnExceptionEndsTheWholeRoutine)
{
    root->AddChild("a")->Add<Probe>()->Start(FailInside());
    RunFrames(5);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("inner")));
    EXPECT_THAT(events, testing::Not(testing::Contains("went on")));
}

} // namespace
} // namespace engine
