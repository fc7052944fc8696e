#include <gtest/gtest.h>

#include "engine/physics2d/Collider2D.h"
#include "levels/physics/paper_cup/UIPaperCupPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A cup's part is worked out again while it rests, not only when it touches something new or leaves it: one judged
// while it leaned, which then stands upright where it is, takes its part, and the pyramid wins.
TEST(PaperCup, ACupJudgedLeaningCountsOnceItRestsUpright)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIPaperCupPage");
    session.RunSeconds(0.5f);
    const auto page = Session::Levels().GetCurrentLevel()->node->Get<game::UIPaperCupPage>();
    std::vector<Ref<game::Paper_CupController>> cups;
    for (const Ref<Node>& child : page->table->Children())
        if (const auto cup = child->Get<game::Paper_CupController>())
            cups.push_back(cup);
    ASSERT_EQ(cups.size(), 6u);

    const Rect table = page->table->Get<Collider2D>()->Bounds();
    const Vec2 size = cups.front()->node->Get<Collider2D>()->Bounds().Size();
    const float middle = table.Centre().x, step = size.x * 1.05f, rise = size.y;
    const float floor = table.max.y + size.y / 2;
    const Vec2 slots[] = {{middle - step, floor},
                          {middle, floor},
                          {middle + step, floor},
                          {middle - step / 2, floor + rise},
                          {middle + step / 2, floor + rise},
                          {middle, floor + 2 * rise}};
    // Each taken off the crate and let go, as a finger does, high over the table and apart from the others, so that
    // their contacts on the crate end before they are put in place.
    for (std::size_t i = 0; i < cups.size(); ++i) {
        PointerEvent event;
        cups[i]->OnBeginDrag(event);
        cups[i]->OnEndDrag(event);
        const float apart = (static_cast<float>(i) - 2.5f) * size.x * 2;
        cups[i]->node->Get<Body2D>()->SetPosition({middle + apart, table.max.y + 10 * size.y});
    }
    session.Tick();
    session.Tick();
    const auto put = [&](int i, float angle) {
        const auto body = cups[i]->node->Get<Body2D>();
        body->Halt();
        body->SetPosition(slots[i]);
        body->SetRotation(angle);
    };
    for (int i = 0; i < 5; ++i)
        put(i, 0);
    session.RunSeconds(1.5f);
    ASSERT_FALSE(Session::Levels().IsCurrentLevelWin());

    put(5, 0);
    session.RunSeconds(0.2f);
    ASSERT_TRUE(cups[5]->isUp);
    // Jolted: for a moment it leans where it stands and is judged so, then it is upright again where it was, touching
    // nothing new.
    const auto top = cups[5]->node->Get<Body2D>();
    top->SetRotation(9);
    cups[5]->CheckIsOk();
    EXPECT_FALSE(cups[5]->isUp) << "a leaning cup took the top";
    top->SetRotation(0);
    session.RunSeconds(2);
    EXPECT_TRUE(cups[5]->isUp);
    EXPECT_TRUE(Session::Levels().IsCurrentLevelWin());
}

} // namespace
} // namespace playtest
