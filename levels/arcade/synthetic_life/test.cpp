#include <gtest/gtest.h>

#include "levels/arcade/synthetic_life/SyntheticLifePage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

using game::SyntheticLifeController;
using game::SyntheticLifePage;

/// A tank entered and left alone until its first creature hangs.
class SyntheticLifeTank : public testing::Test {
protected:
    void SetUp() override
    {
        session.Enter("SyntheticLifePage");
        page = Session::Levels().GetCurrentLevel()->node->Get<SyntheticLifePage>();
        session.RunSeconds(0.5f);
    }

    /// A creature of a stage let loose at a point of the tank, in canvas units from the page's middle.
    Ref<Node> Loose(int stage, Vec2 at)
    {
        const Ref<Node> made = page->GenerateLife(page->Template(stage));
        made->SetAnchoredPosition(at);
        made->Get<SyntheticLifeController>()->isEnabled = true;
        return made;
    }

    /// The copies of a stage in the tank, the hanging one too.
    int Count(int stage) const
    {
        int count = 0;
        for (const Ref<Node>& child : page->node->Children())
            if (child->name.starts_with(page->Template(stage)->name) && child->name.ends_with("(Clone)"))
                ++count;
        return count;
    }

    Session session{1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER}};
    Ref<SyntheticLifePage> page;
};

// Each pair merges once: of three creatures that meet in one step, two make the next stage and the third stays.
TEST_F(SyntheticLifeTank, ThreeThatMeetAtOnceMakeOneAndKeepOne)
{
    const float r = page->Template(1)->Size().x / 2;
    for (const Vec2 at : {Vec2(-r * 0.9f, -700), Vec2(r * 0.9f, -700), Vec2(0, -700 + r * 1.5f)})
        Loose(1, at);
    session.RunSeconds(1);
    EXPECT_EQ(Count(2), 1);
    EXPECT_EQ(Count(1), 2) << "the hanging one and the third of the three";
}

// The hanging creature takes no part: one of its kind that touches it stays, and so does it.
TEST_F(SyntheticLifeTank, TheHangingCreatureDoesNotMerge)
{
    ASSERT_EQ(Count(1), 1);
    Ref<Node> hanging;
    for (const Ref<Node>& child : page->node->Children())
        if (child->name.starts_with("Life01") && child->name.ends_with("(Clone)"))
            hanging = child;
    const Ref<Node> touching = Loose(1, Vec2(hanging->AnchoredPosition()) + Vec2(0, -hanging->Size().y * 0.9f));
    touching->Get<Body2D>()->FreezeAll();
    session.RunSeconds(0.5f);
    EXPECT_TRUE(hanging && touching) << "a creature was lost";
    EXPECT_EQ(Count(2), 0);
}

// Nothing merges while the tank empties, so nothing made then outlives the defeat.
TEST_F(SyntheticLifeTank, NothingMergesDuringADefeat)
{
    const float r = page->Template(3)->Size().x / 2;
    Loose(3, {-r * 0.95f, -600});
    Loose(3, {r * 0.95f, -600});
    page->Defeat();
    session.RunSeconds(0.5f);
    EXPECT_EQ(Count(4), 0);
    session.RunSeconds(3.4f);
    EXPECT_EQ(Count(3) + Count(4), 0) << "a creature outlived the defeat";
    EXPECT_EQ(Session::Levels().GetCurrentLevel()->FailedTimes, 1);
}

} // namespace
} // namespace playtest
