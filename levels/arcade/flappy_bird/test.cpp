#include <gtest/gtest.h>

#include "engine/physics2d/Collider2D.h"
#include "levels/arcade/flappy_bird/UIFlappyBirdPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

class FlappyBird : public testing::Test {
protected:
    void SetUp() override
    {
        session.Enter("UIFlappyBirdPage");
        page = Session::Levels().GetCurrentLevel()->node->Get<game::UIFlappyBirdPage>();
        bird = page->node->Find("bird");
        first = page->node->Find("background")->Children().front();
    }

    /// Opens every pipe as far as it goes, as a player's drags would, and sets the scenery going.
    void OpenAllPipes()
    {
        for (const Ref<Node>& stretch : page->node->Find("background")->Children())
            for (const Ref<Node>& pipe : stretch->Children())
                if (const Ref<Node> up = pipe->Find("up")) {
                    const float height = up->Size().y;
                    up->SetAnchoredPosition({0, height - 300});
                    pipe->Find("down")->SetAnchoredPosition({0, 300 - height});
                }
        page->Running = true;
    }

    Session session{1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER}};
    Ref<game::UIFlappyBirdPage> page;
    Ref<Node> bird;
    Ref<Node> first;
};

// The ten gaps all come before the scenery's end, and once won the bird flies on through whatever it meets.
TEST_F(FlappyBird, TheTenthGapWinsBeforeTheEndAndNothingFailsAfter)
{
    OpenAllPipes();
    ASSERT_TRUE(session.RunUntil([&] { return page->IsWin; }, 30)) << "the scenery ended before the tenth gap";
    const Ref<Node> pipe = page->node->Find("background/bg6/pipe10/down");
    pipe->SetPosition(bird->Position());
    session.RunSeconds(0.5f);
    EXPECT_FALSE(page->IsFail);
    EXPECT_EQ(page->FailedTimes, 0);
}

// A crash after the scenery has reached its end starts it over, and it scrolls again at the next drag.
TEST_F(FlappyBird, SceneryScrollsAgainAfterACrashAtItsEnd)
{
    // The pipes pass through the bird, so that the scenery runs to its end.
    bird->Get<Collider2D>()->SetEnabled(false);
    page->Running = true;
    const Ref<Node> last = page->node->Find("background")->Children().back();
    ASSERT_TRUE(session.RunUntil([&] { return last->AnchoredPosition().x <= 0; }, 30));
    session.RunSeconds(0.5f);
    bird->Get<Collider2D>()->SetEnabled(true);
    page->Fail();
    page->ReStart();
    ASSERT_TRUE(session.RunUntil([&] { return !page->IsFail; }, 5));
    ASSERT_EQ(first->AnchoredPosition().x, 0);

    page->Running = true;
    session.RunSeconds(0.5f);
    EXPECT_LT(first->AnchoredPosition().x, -100) << "the scenery stayed at its beginning";
}

} // namespace
} // namespace playtest
