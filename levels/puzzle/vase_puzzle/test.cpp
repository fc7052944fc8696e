#include <gtest/gtest.h>

#include "toolkit/drag/Reach.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

/// Presses a flower low on its stem, pulls it up past the screen's top and into a corner there, and lets go.
Routine ThrowAtTheTop(Seen flower, float cornerX)
{
    const Rect box = flower.Bounds();
    co_await finger.Press(Vec2(box.Centre().x, box.min.y + 40));
    co_await finger.MoveTo(Vec2(Screen::width / 2, Screen::height + 400), 0.3f);
    co_await finger.MoveTo(Vec2(cornerX, Screen::height + 400), 0.2f);
    co_await finger.Release();
}

// A flower held by the foot of its stem stays on the screen, and cannot be thrown over a wall at a top corner.
TEST(VasePuzzle, AFlowerPulledIntoATopCornerStaysInReach)
{
    for (const float cornerX : {Screen::width + 300, -300.f}) {
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        session.Enter("VasePuzzlePage");
        session.RunSeconds(0.5f);
        const Ref<Node> flower = session.Levels().GetCurrentLevel()->node->Find("Sunflower");
        session.Start(ThrowAtTheTop(Seen(flower), cornerX));
        session.RunSeconds(4);
        EXPECT_TRUE(game::Reach::CanTake(game::Reach::ScreenBox(flower)))
            << "at " << cornerX << " the flower lies at " << flower->Position().x << ", " << flower->Position().y;
    }
}

} // namespace
} // namespace playtest
