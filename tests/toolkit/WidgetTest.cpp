/*
 * Tries out small widgets, one test each: a rolling counter, an endless strip, a button, a
 * spreading grid and a folding duct. Each test builds what its widget needs on an empty page,
 * drives it by calls, by a finger or by a frame of layout, and then reads positions, texts or
 * events. The counter and the duct are created inactive and switched on only after their fields
 * and children are set.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/widgets/CountComponent.h"
#include "toolkit/widgets/DuctComponent.h"
#include "toolkit/widgets/ScrollImageComponent.h"
#include "toolkit/widgets/UIButton.h"
#include "toolkit/widgets/UIGridLayoutGroup.h"

namespace game {
namespace {

using WidgetTest = ToolkitTest;

TEST_F(WidgetTest, ACounterRollsUpToItsBoundAndRestartsEvenInARoll)
{
    const Ref<CountComponent> counter = page->AddChild("counter", false)->Add<CountComponent>();
    for (const char* name : {"Text1", "Text2"})
        AddBox(counter->node, name, {}, {100, 80})->Add<Text>();
    counter->Range = true;
    counter->EndValue = 3;
    counter->node->SetActive(true);
    std::string seen;
    const auto look = [&] {
        // By then a roll is over, and the text at height 0 is the one in view.
        RunSeconds(0.3f);
        for (const Ref<Text>& text : counter->node->GetInChildren<Text>())
            if (text->node->AnchoredPosition().y == 0)
                seen += text->text;
    };
    for (int roll = 0; roll < 5; ++roll) {
        counter->Add();
        look();
    }
    counter->Add();
    // The restart cuts into a roll that has just begun, and must leave 0 in view.
    counter->ReStart();
    look();
    EXPECT_EQ(seen, "123330");
}

TEST_F(WidgetTest, AnEndlessStripRecyclesWithoutAJump)
{
    const Ref<Node> view = AddBox(page, "view", {}, {300, 200});
    const Ref<Node> content = AddBox(AddBox(view, "Viewport", {}, {300, 200}), "Content", {}, {1500, 200});
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({-600, 0});
    for (const char* name : {"a", "b", "c", "d", "e"})
        AddBox(content, name, {}, {300, 200});
    content->Add<RowLayout>();
    const Ref<ScrollImageComponent> strip = view->Add<ScrollImageComponent>();
    strip->inertia = false;

    // Three drags of two cells each move six cells on from c; five cells make a round, so d ends
    // in view.
    for (int drag = 0; drag < 3; ++drag)
        finger.Drag({}, {-600, 0}, 20);
    EXPECT_THAT(content->Find("d")->Position(), IsAt(0, 0));
    finger.Press({});
    finger.MoveTo({600, 0}, 20);
    Levels().PauseLevel();
    // The pause has ended the drag, so this move back must not shift the strip.
    finger.MoveTo({});
    finger.Release();
    EXPECT_THAT(content->Find("b")->Position(), IsAt(0, 0));
    EXPECT_FALSE(strip->IsDragged());
}

TEST_F(WidgetTest, AButtonReportsTheFinger)
{
    const Ref<UIButton> button = AddBox(page, "pad", {}, {200, 200})->Add<UIButton>();
    std::string heard;
    button->OnPointerEnterButton.Add(button, [&] { heard += "enter "; });
    button->OnPointerDownButton.Add(button, [&] { heard += "down "; });
    button->OnPointerExitButton.Add(button, [&] { heard += "exit "; });
    button->OnPointerUpButton.Add(button, [&] { heard += "up"; });
    finger.Press({});
    finger.MoveTo({300, 0});
    // Leaving the button does not lift the finger, so the up report still comes, after the exit.
    EXPECT_TRUE(button->isDown && !button->isIn);
    finger.Release();
    EXPECT_EQ(heard, "enter down exit up");
}

TEST_F(WidgetTest, AGridSpreadsItsCellsEvenly)
{
    const Ref<Node> grid = AddBox(page, "grid", {}, {700, 350});
    for (int cell = 0; cell < 7; ++cell)
        grid->AddChild("cell");
    grid->Add<UIGridLayoutGroup>()->count = 3;
    RunFrames(1);
    // Index 5 is the third cell of the second row. Three cells of 100 leave four gaps of 100
    // across 700, so its centre is at 550.
    EXPECT_THAT(grid->Child(5)->AnchoredPosition(), IsAt(550, -250));
}

TEST_F(WidgetTest, ADuctSnapsToWholeSegments)
{
    const auto spriteOfHeight = [](int height) { return Sprite::Of(std::make_shared<Texture>(40, height)); };
    const Ref<DuctComponent> duct = page->AddChild("duct", false)->Add<DuctComponent>();
    for (const char* name : {"up", "center", "down"})
        AddBox(duct->node, name, {}, {40, 50})->Get<Image>()->sprite = spriteOfHeight(50);
    duct->FoldSprite = spriteOfHeight(10);
    duct->ExpandSprite = spriteOfHeight(30);
    int changes = 0;
    duct->OnIndexChanged.Add(duct, [&] { ++changes; });
    duct->node->SetActive(true);

    // Both ends take 100 of the height, and the centre's 50 hold five segments of 10 that open to
    // 30. So the range is 150 to 250, and 195 shows two open ones: 100 + 60 + 30 = 190.
    for (const auto& [asked, kept, shown] :
         {std::tuple(0, 150, 150), {195, 195, 190}, {209, 209, 190}, {900, 250, 250}}) {
        duct->SetDuctHeight(asked);
        EXPECT_EQ(duct->CurHeight, kept);
        EXPECT_EQ(duct->node->Size().y, shown);
        EXPECT_EQ(duct->node->Find("down")->AnchoredPosition().y, 50 - shown);
    }
    // Two segments open at 195 and all five at 900; 0 and 209 change nothing.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace game
