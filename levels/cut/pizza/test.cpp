#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

Routine Cut(Seen level, int line, float beside)
{
    const Seen cutpoint = level[fmt::format("Area/cutpoint{}", line)];
    co_await finger.Drag(cutpoint["spine_knife"], cutpoint.PointAt(beside, 420));
}

// After a crooked cut the board slides away and back with a fresh pizza. A knife turned and let go during that slide
// must not cut: not count a second failure, not slide the board again, and above all not leave the knife dead. Nor
// must one taken during the slide and let go once the board is back. The board comes back where it was.
class PizzaSlide : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(SecondsIntoTheSlide, PizzaSlide, testing::Values(0.1f, 0.3f, 0.5f, 0.7f, 1.2f, 2.2f));

TEST_P(PizzaSlide, AKnifeLetGoWhileTheBoardSlidesDoesNothing)
{
    const float releaseSeconds = GetParam();
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIPizzaPage");
    const Ref<Level> level = Session::Levels().GetCurrentLevel();
    const Seen seen(level->node);
    const Ref<Node> board = level->node->Find("Area");
    const Vec2 start = board->AnchoredPosition();
    session.RunSeconds(0.5f);

    session.Start(Cut(seen, 1, 160));
    ASSERT_TRUE(session.RunUntil([&] { return board->AnchoredPosition().x > start.x + 1; }, 3));
    // The stroke has put the knife on the next line, which slides away with the board.
    const Seen knife = seen["Area/cutpoint2/spine_knife"];
    session.Start(finger.Press(knife));
    session.RunSeconds(0.02f);
    session.Start(finger.MoveTo(seen["Area/cutpoint2"].PointAt(0, 420), releaseSeconds - 0.04f));
    session.RunSeconds(releaseSeconds - 0.02f);
    session.Start(finger.Release());
    session.RunSeconds(3);
    EXPECT_EQ(level->FailedTimes, 1);
    EXPECT_LT(Distance(board->AnchoredPosition(), start), 0.5f) << "the board came back elsewhere";

    for (int line = 1; line <= 3; ++line) {
        ASSERT_TRUE(board->Find(fmt::format("cutpoint{}/spine_knife", line))) << "the knife is not on line " << line;
        session.Start(Cut(seen, line, 0));
        session.RunSeconds(2);
    }
    EXPECT_TRUE(session.RunUntil([] { return Session::Levels().IsCurrentLevelWin(); }, 3)) << "the knife is dead";
    EXPECT_EQ(level->FailedTimes, 1);
}

} // namespace
} // namespace playtest
