/*
 * Checks the shape of a cable's line between three nodes, and that its end keeps up with a plug
 * that moves during an update.
 */
#include "toolkit/cables/Cable.h"
#include "tests/toolkit/ToolkitTest.h"

namespace game {
namespace {

using CableTest = ToolkitTest;

TEST_F(CableTest, ACableRunsFromItsStartToItsPlugBentTowardsItsMiddleWhereverThePlugIsCarried)
{
    const Ref<Node> start = page->AddChild("start");
    const Ref<Node> mid = page->AddChild("mid");
    const Ref<Node> plug = page->AddChild("plug");
    start->SetPosition(Vec2(-2, 0));
    mid->SetPosition(Vec2(0, -3));
    plug->SetPosition(Vec2(2, 0));
    const Ref<Node> cableNode = page->AddChild("cable");
    const Ref<Line> line = cableNode->Add<Line>();
    const Ref<Cable> cable = cableNode->Add<Cable>();
    cable->start = start;
    cable->mid = mid;
    cable->end = plug;
    RunFrames(1);

    ASSERT_EQ(line->points.size(), 31u);
    EXPECT_NEAR(glm::distance(Vec2(line->points.front()), Vec2(-2, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(Vec2(line->points.back()), Vec2(2, 0)), 0, 1e-4f);
    // Point 15 of 0 to 30 is halfway. A quadratic curve with `mid` as its control point has y =
    // 0.25 * 0 + 0.5 * -3 + 0.25 * 0 = -1.5 there, so it bends towards `mid` without reaching it.
    EXPECT_NEAR(line->points[15].y, -1.5f, 1e-4f);

    // The plug carried in a frame's update: the cable ends on it in that same frame.
    struct Carrier : Component {
        Ref<Node> plug;
        void OnUpdate() override { plug->SetPosition(Vec2(3, 2)); }
    };
    // A cable that read the plug's place before this update would still end at (2, 0) after the
    // frame.
    page->AddChild("hand")->Add<Carrier>()->plug = plug;
    RunFrames(1);
    EXPECT_NEAR(glm::distance(Vec2(line->points.back()), Vec2(3, 2)), 0, 1e-4f);
}

} // namespace
} // namespace game
