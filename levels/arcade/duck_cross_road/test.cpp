#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "levels/arcade/duck_cross_road/DuckCrossRoadPage.h"
#include "tools/playtest/Session.h"

#include <fmt/format.h>

namespace playtest {
namespace {

int CountNamed(const Ref<Node>& parent, const std::string& name)
{
    return static_cast<int>(std::ranges::count(parent->Children(), name, &Node::name));
}

// A duck let go at a door is on its way in: a car that meets it there squashes nothing, and once it has faded it is
// gone, while the next duck walks in.
TEST(DuckCrossRoad, ADuckLetGoAtADoorIsNotRunOverAndGoes)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("DuckCrossRoadPage");
    const Ref<game::DuckCrossRoadPage> page = Session::Levels().GetCurrentLevel()->node->Get<game::DuckCrossRoadPage>();
    const Ref<Node> road = page->node->Find("Road");
    for (int lane = 1; lane <= 7; ++lane)
        page->Stop(fmt::format("lane{}", lane));
    for (const Ref<Node>& child : road->Children())
        if (child->name.starts_with("Car") && child->IsActive())
            child->Destroy();
    session.RunSeconds(1);

    const Ref<Node> duck = page->CurrentDuck();
    ASSERT_TRUE(duck);
    // In the last lane, in front of the first door.
    duck->SetAnchoredPosition({-471, 322});
    Input::Send(InputEvent::KeyDown(Key::Up));
    Input::Send(InputEvent::KeyUp(Key::Up));
    ASSERT_TRUE(session.RunUntil([&] { return page->CurrentDuck() != duck; }, 1));
    const Ref<Node> car = road->Find("Car01")->Copy(road);
    car->SetAnchoredPosition(duck->AnchoredPosition());
    car->SetActive(true);
    session.RunSeconds(0.2f);
    EXPECT_EQ(CountNamed(road, "Death(Clone)"), 0) << "the duck at the door was run over";
    session.RunSeconds(1.3f);

    EXPECT_FALSE(duck) << "the duck that went in is still there";
    ASSERT_TRUE(page->CurrentDuck()) << "no new duck came";
    EXPECT_EQ(CountNamed(road, "Duck(Clone)"), 1);
    EXPECT_LT(road->Find("House01/Door")->AnchoredPosition().y, 0) << "the first door did not shut";
}

} // namespace
} // namespace playtest
