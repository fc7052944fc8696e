/*
 * Wins the level through its skip button and video while the first wave is on, then checks that no
 * slime joins it afterwards. A hook run on every frame gathers slime ids into a set that only
 * grows, so the same size at the win and twelve seconds later means none came.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/core/SceneLayout.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

Routine SkipTheLevel()
{
    const Seen root(Scene::Current().Root());
    const Seen panels(FindInScene(mainCanvasPath));
    co_await finger.Tap(panels["InGamePanel/BtnBack"]);
    co_await RealSeconds(0.5f);
    co_await finger.Tap(panels["GameBackPanel/BtnSkipLevel"]);
    while (!root.Find("BuiltInVideo/BtnClose").IsShown())
        co_await NextFrame();
    co_await finger.Tap(root["BuiltInVideo/BtnClose"]);
}

// A win, here one bought in the first wave, ends the waves: no slime comes under the win page.
TEST(TowerDefence, NoSlimeComesAfterTheWin)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("TowerDefensePage");
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    // Slot and generation together tell apart two slimes that use the same slot in turn.
    std::set<std::pair<std::uint32_t, std::uint32_t>> slimes;
    session.onFrame = [&] {
        for (const Ref<Node>& child : level->Children())
            if (child->name.starts_with("Enemy0") || child->name.starts_with("Boss"))
                slimes.insert({child.Id().slot, child.Id().generation});
    };
    session.RunSeconds(3);
    session.Start(SkipTheLevel());
    ASSERT_TRUE(session.RunUntil([] { return Session::Levels().IsCurrentLevelWin(); }, 30));
    const std::size_t atWin = slimes.size();
    session.RunSeconds(12);
    // The hook refers to level and slimes, which are destroyed before session, so it is dropped
    // first.
    session.onFrame = nullptr;
    EXPECT_EQ(slimes.size(), atWin) << "slimes came after the win";
}

} // namespace
} // namespace playtest
