/*
 * Builds the small world that the shell tests share: a table of blank levels, a written save file,
 * and helpers that move through the main page with input events. The constructor replaces assets
 * before anything is launched; LaunchAt then writes the save, and Relaunch starts the services on
 * it.
 */
#include "tests/shell/ShellTest.h"

#include "engine/input/Input.h"
#include "framework/ads/IADSystem.h"
#include "framework/save/ArchiveSystem.h"
#include "shell/main/UIMainPage.h"
#include "shell/main/UIScrollRect.h"

namespace game {
namespace {

// Registered under its own name so that the page template can create it; it adds nothing to
// UILevel.
class BlankPage : public UILevel {};
REGISTER_COMPONENT(BlankPage);

} // namespace

ShellTest::ShellTest()
{
    ReplaceTemplate(pageFolder + "BlankPage", R"({"components": [{"type": "BlankPage", "fields": {}}]})");
    ReplaceText("configfile/tishitiaojian", "1,0,100,50,10");
    SetLevelCount(45);
}

void ShellTest::SetLevelCount(int count)
{
    Data table = Data::Map();
    for (int ordinal = 1; ordinal <= count; ++ordinal)
        table.Set(LevelIdOf(ordinal),
                  Data().Set("Name", "空").Set("Icon", levelIcon).Set("Page", "BlankPage").Set("UI", true));
    ReplaceText("configfile/check", table.ToJson());
}

void ShellTest::LaunchAt(int passed, const std::string& saveLines)
{
    // The limit is the end of the next level's screen: 19 passed gives 20, and 20 gives 40. The
    // extra lines come last so that they win over the ones before.
    WritePlayerFile(ArchiveSystem::SAVE_FILE_NAME,
                    fmt::format("passLevelNum={}\nunlockLevelUpperLimit={}\nisShowedReviewNotice=True\n"
                                "isShowedTwitterNotice=True\n{}",
                                passed, passed / 20 * 20 + 20, saveLines));
    Relaunch();
}

void ShellTest::Relaunch()
{
    LaunchServices();
    // Marks the game as entered, so the main page opens without the logo and title page.
    UI().IsEnterGame = true;
    UI().ShowPanel("mainpage");
    RunSeconds(1);
}

std::string ShellTest::SavedText()
{
    return ReadPlayerFile(ArchiveSystem::SAVE_FILE_NAME);
}

Ref<Node> ShellTest::ScreenNode(int index) const
{
    return Find("mainpage/main/Scroll View/Viewport/Content")->Child(index);
}

Ref<Node> ShellTest::Tile(int ordinal) const
{
    // Turns a level's number from 1 into a screen and a slot from 0: level 21 is screen 1, slot 0.
    return ScreenNode((ordinal - 1) / 20)->Child(0)->Child((ordinal - 1) % 20);
}

int ShellTest::CurrentScreen() const
{
    return Find("mainpage")->Get<UIMainPage>()->scrollView->pointIndex();
}

void ShellTest::Drag(Vec2 from, Vec2 by, float seconds)
{
    Input::Send(InputEvent::Press(from));
    RunFrames(1);
    // Spreads the movement evenly over whole frames, so the same distance in fewer seconds makes a
    // faster finger. A time that rounds to no frames sends no moves at all.
    const int frames = std::lround(seconds * Time::framesPerSecond);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Send(InputEvent::Move(from + by * (static_cast<float>(frame) / frames)));
        RunFrames(1);
    }
    Input::Send(InputEvent::Release(from + by));
    RunSeconds(0.8f);
}

void ShellTest::SwipeTo(int screen)
{
    // The number of swipes is fixed at the start, so a page that fails to move ends in the
    // assertion below and not in an endless loop.
    for (int swipes = std::abs(screen - CurrentScreen()); swipes > 0; --swipes)
        Drag({720, 1500}, {screen > CurrentScreen() ? -600 : 600, 0}, 0.2f);
    ASSERT_EQ(CurrentScreen(), screen);
}

void ShellTest::Play(int ordinal)
{
    SwipeTo((ordinal - 1) / 20);
    Tap(Tile(ordinal));
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(Levels().GetCurrentLevelId(), levelIdBase + ordinal);
}

void ShellTest::AwaitVideo()
{
    ASSERT_TRUE(RunUntil([] { return Ads().IsAdShowing; }, 1));
    RunSeconds(0.1f);
}

} // namespace game
