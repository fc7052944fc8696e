/*
 * Plays a small search level: two objects, a scrolling board with a slot for each, and a lid that
 * can cover one. A tap on an object marks it found and sends it to the slot of the same name, and
 * the page wins once both have landed. A tap on nothing shows a cross instead.
 */
#include "engine/ui/Layout.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/search/NormalSearchFindableTemplate.h"
#include "toolkit/search/NormalSearchPageTemplate.h"
#include "toolkit/search/NormalSearchViewerTemplate.h"

namespace game {
namespace {

struct Findable : NormalSearchFindableTemplate {
    void OnClick() override { isFound = true; }
    void OnMoveAnimEnd() override {}

    bool isFound = false;
};

struct Lid : NormalSearchObstacleTemplate {
    void Open() { isOk = true; }
};

/// A key at the left and a cat at the right, over a board that shows one of their two slots at a time.
class SearchTest : public ToolkitTest {
protected:
    SearchTest()
    {
        page->SetActive(false);
        level = page->Add<CountsWins<NormalSearchPageTemplate>>();
        const Ref<Node> board = AddBox(page->AddChild("SearchBoard"), "Scroll View", {0, -1000}, {400, 300});
        board->Add<ScrollView>();
        board->Add<NormalSearchViewerTemplate>();
        // At x 200 the left edge of the 800 wide strip meets that of the 400 wide view, so the
        // key's slot shows first.
        slots = AddBox(AddBox(board, "Viewport", {}, {400, 300}), "Content", {200, 0}, {800, 300});
        slots->Add<RowLayout>();
        for (const char* name : {"key", "cat"})
            AddBox(slots, name, {}, {400, 300})->AddChild("Hint");
        key = AddBox(page, "key", {-300, 0}, {100, 100})->Add<Findable>();
        cat = AddBox(page, "cat", {300, 0}, {100, 100})->Add<Findable>();
        page->SetActive(true);
    }

    Ref<CountsWins<NormalSearchPageTemplate>> level;
    Ref<Node> slots;
    Ref<Findable> key, cat;
};

TEST_F(SearchTest, FoundObjectsFillTheirSlotsInTurnAndWin)
{
    finger.Tap({300, 0});
    finger.Tap({-300, 0});
    // The flights go one after another: the cat has landed while the key is still a child of the
    // page.
    RunSeconds(0.95f);
    EXPECT_EQ(cat->node->Parent(), slots->Find("cat"));
    EXPECT_EQ(key->node->Parent(), page);
    EXPECT_EQ(level->wins, 0);

    RunSeconds(0.7f);
    EXPECT_THAT(key->node->Position(), IsAt(0, -10));
    // The strip is back at the key's slot, so the cat's lies one slot width of 400 to the right, 4
    // in world units.
    EXPECT_THAT(cat->node->Position(), IsAt(4, -10));
    EXPECT_FALSE(slots->Find("key/Hint"));
    EXPECT_EQ(level->wins, 1);
}

TEST_F(SearchTest, OnlyAMissShowsTheCrossWhichBlocksTapsForAMoment)
{
    const Ref<Lid> lid = page->AddChild("lid")->Add<Lid>();
    key->obstacles = {lid};
    finger.Tap({-300, 0});
    // Neither the covered key nor the board counts as a miss.
    finger.Tap({0, -1000});
    EXPECT_FALSE(key->isFound || level->IsFalsing());

    lid->Open();
    finger.Tap({100, 500});
    RunSeconds(0.4f);
    EXPECT_THAT(page->Find("False")->Position(), IsAt(1, 5));
    EXPECT_EQ(page->Find("False")->Scale().x, 1);
    // The cross is still up, so this tap is lost; 0.4 seconds later the same tap finds the key.
    finger.Tap({-300, 0});
    EXPECT_FALSE(key->isFound);
    RunSeconds(0.4f);
    finger.Tap({-300, 0});
    EXPECT_TRUE(key->isFound);
}

} // namespace
} // namespace game
