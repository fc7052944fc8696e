#include <gtest/gtest.h>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "levels/arcade/animal_xxl/AnimalXXLPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

using game::AnimalPieceController;
using game::AnimalXXLPage;

/// The bubbles of a kind in the heap.
std::vector<Ref<Node>> OfKind(Ref<AnimalXXLPage> page, const std::string& kind)
{
    std::vector<Ref<Node>> bubbles;
    for (const Ref<Node>& bubble : page->allAnimals->Children())
        if (bubble->name == kind)
            bubbles.push_back(bubble);
    return bubbles;
}

/// What a finger lifted from a bubble does.
void Take(Ref<AnimalXXLPage> page, Ref<Node> bubble)
{
    const Ref<AnimalPieceController> piece = bubble->Get<AnimalPieceController>();
    piece->isOK = true;
    page->AddAnimal(bubble);
    piece->coll->isTrigger = true;
    piece->rb->type = BodyType::Static;
}

void ExpectInDip(Ref<Node> bubble, const std::string& slot)
{
    EXPECT_EQ(bubble->Parent()->name, slot);
    EXPECT_LT(Length(bubble->AnchoredPosition()), 0.01f);
    EXPECT_NEAR(bubble->Scale().x, 0.65f, 0.001f);
}

// The shelf is rearranged under bubbles that are still on their way or popping: each still arrives, shrinks to the
// shelf's size and counts towards its three, and a popping three still vanishes.
TEST(AnimalBubbles, RearrangingTheShelfLetsEveryBubbleFinish)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("AnimalXXLPage");
    const Ref<AnimalXXLPage> page = Session::Levels().GetCurrentLevel()->node->Get<AnimalXXLPage>();
    session.RunSeconds(4);
    const std::vector<Ref<Node>> chicks = OfKind(page, "Chick");
    const Ref<Node> pig = OfKind(page, "Pig").front();
    ASSERT_EQ(chicks.size(), 3u);

    Take(page, chicks[0]);
    session.RunSeconds(0.05f);
    Take(page, pig);
    session.RunSeconds(0.1f);
    // The second chick goes between the first and the pig, which is pushed on while it flies.
    Take(page, chicks[1]);
    session.RunSeconds(0.6f);
    ASSERT_EQ(page->animalCache.size(), 3u);
    ExpectInDip(chicks[0], "pos1");
    ExpectInDip(chicks[1], "pos2");
    ExpectInDip(pig, "pos3");

    // The third chick pushes the pig on again, and the three pop while the pig moves back to the front.
    Take(page, chicks[2]);
    session.RunSeconds(0.6f);
    for (const Ref<Node>& chick : chicks)
        EXPECT_FALSE(chick->IsActive()) << "a chick of the three did not pop";
    ASSERT_EQ(page->animalCache.size(), 1u);
    ExpectInDip(pig, "pos1");
    EXPECT_FALSE(page->IsWin);
}

} // namespace
} // namespace playtest
