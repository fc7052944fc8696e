/*
 * Checks the developer tools: keys, the on-screen menu, the unlock and statistics commands, the
 * copied log and the tester login. Most checks go through what a player would touch, namely key
 * events, taps and typed text, and are read back from the save data, the clipboard or the open
 * panels. The menu test runs the same input with debugging off and then on, so the first round
 * shows that nothing reacts.
 */
#include "engine/input/Input.h"
#include "framework/debug/DebugCommands.h"
#include "framework/debug/IDebugSystem.h"
#include "framework/debug/IMainPage.h"
#include "framework/save/IEncryptionUtility.h"
#include "tests/framework/FrameworkTest.h"

namespace VaskFramework {
namespace {

class Debug : public FrameworkTest {
protected:
    Debug() { LaunchServices(); }

    // Relaunches for each attempt, so that no panel is left over from the one before. Success is
    // read from the panel having closed, which leaves no panel on top.
    bool LogsIn(const std::string& name, const std::string& password)
    {
        LaunchServices();
        UI().ShowPanel("TestLoginPanel");
        Type("TestLoginPanel/Username", name);
        Type("TestLoginPanel/Password", password);
        Tap("TestLoginPanel/BtnLogin");
        return !UI().GetTopUI();
    }
};

// Stands in for the real main page and counts how often it is told to refresh.
struct MainPage : Component, IMainPage {
    int refreshes = 0;
    void RefreshPage() override { ++refreshes; }
};

TEST_F(Debug, DeveloperKeysAndTheMenuActOnlyWhileEnabled)
{
    const auto page = UI().MainCanvas()->AddChild("page")->Add<MainPage>();
    // The disabled round comes first, since the unlocking done in the enabled one would hide
    // whether it had any effect.
    for (const bool enabled : {false, true}) {
        GetSystem<IDebugSystem>()->EnabledDebug = enabled;
        Input::Send(InputEvent::KeyDown(Key::Space));
        RunFrames(1);
        EXPECT_EQ(IsDeveloperKeyDown(Key::Space), enabled);
        // Without the release, the second round would press a key that is already down.
        Input::Send(InputEvent::KeyUp(Key::Space));

        const Vec2 toggle{1300, 3040}, unlockAll{720, 2460};
        // Opens the menu, unlocks everything and closes the menu again. While disabled, the same
        // three taps must change nothing.
        for (const Vec2 point : {toggle, unlockAll, toggle}) {
            RunFrames(3);
            Tap(point);
        }
        RunFrames(3);
        EXPECT_EQ(SaveData().passLevelNum, enabled ? levelCount : 0);
        EXPECT_EQ(page->refreshes, enabled ? 1 : 0);
        EXPECT_FALSE(Find("LoadMask"));
    }
}

TEST_F(Debug, CommandsUnlockAndReport)
{
    const Ref<Level> page = EnterLevel(1);
    RunSeconds(1.5f);
    page->Win();
    // One pass after 1.5 seconds gives a count of 1 and the same 1.50 in both time columns. A
    // level not yet played is listed with zeros.
    EXPECT_THAT(DebugCommands::StatisticsTable(),
                HasSubstr("平均过关用时\n100001,空,1.50,1,1.50\n100002,空,0.00,0,0.00\n"));

    DebugCommands::UnlockTwentyLevels();
    // The win has passed one level, and twenty more make 21. The second call would reach 41 but
    // stops at the 25 levels there are.
    EXPECT_EQ(SaveData().passLevelNum, 21);
    DebugCommands::UnlockTwentyLevels();
    DebugCommands::CountUnlockVideo();
    EXPECT_THAT(ReadPlayerFile("TovelgameData"), HasSubstr("passLevelNum=25\npageLock=0,3,4,"));
}

TEST_F(Debug, TheRecentLogLeavesOnlyEnciphered)
{
    for (int line = 0; line < 300; ++line)
        Log("line {}", line);
    LogWarning("a warning that the log drops");
    GetSystem<IDebugSystem>()->GetRunningData();
    EXPECT_THAT(GetUtility<IEncryptionUtility>()->AESDecrypt(platform.clipboard),
                testing::AllOf(testing::StartsWith("[Log]\tline 99\n"), testing::EndsWith("line 299\n")));
}

TEST_F(Debug, TheTesterLoginNeedsBothSettings)
{
    // Empty input equals the empty settings here, and the login must still refuse it. With just
    // the name set it stays closed too.
    options.settings.testerName = options.settings.testerPassword = "";
    EXPECT_FALSE(LogsIn("", ""));
    options.settings.testerName = "tester";
    EXPECT_FALSE(LogsIn("tester", ""));
    options.settings.testerPassword = "secret";
    EXPECT_FALSE(LogsIn("tester", "wrong"));
    // Spaces around the name and the password are ignored.
    EXPECT_TRUE(LogsIn(" tester", "secret "));
}

} // namespace

} // namespace VaskFramework
