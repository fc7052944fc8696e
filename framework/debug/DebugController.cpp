/*
 * Draws the debug menu through a Gui pass and adds up the running time. The pass is added once, at
 * creation, and asks for EnabledDebug at each drawing, so the switch takes effect without a new
 * registration. DrawMenu shows the toggle button and, while the menu is open, the tabs; a pressed
 * button acts directly on the commands, the debug system or the clipboard.
 */
#include "framework/debug/DebugController.h"

#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "framework/debug/DebugCommands.h"
#include "framework/debug/IDebugSystem.h"
#include "framework/resources/IResourceSystem.h"
#include "framework/save/IArchiveSystem.h"
#include "framework/ui/IUISystem.h"
#include "framework/ui/windows/UILoadMask.h"

namespace VaskFramework {
namespace {

const Vec2 toggleSize{270, 170};
constexpr float menuTop = 200;
constexpr float menuWidth = 900;

} // namespace

void DebugController::OnCreate()
{
    Gui::Pass().Add(this, [this](Gui& gui) {
        if (GetSystem<IDebugSystem>()->EnabledDebug)
            DrawMenu(gui);
    });
}

void DebugController::OnUpdate()
{
    // SaveData() dereferences the archive system, which need not be registered yet when this
    // component starts to update.
    if (GetSystem<IArchiveSystem>())
        SaveData().fullTime += Time::frameSeconds;
}

void DebugController::DrawMenu(Gui& gui)
{
    // Sits in the top right corner: on a screen 1080 wide it starts at x = 810.
    gui.Area({Screen::width - toggleSize.x, 0}, toggleSize, Gui::Backdrop::None, [&] {
        if (gui.Button(isShowCMD ? "隐藏" : "显示", toggleSize.y, 80))
            SetMenuOpen(!isShowCMD);
    });
    // The toggle is drawn before this return, so a closed menu can still be opened.
    if (!isShowCMD)
        return;
    // Centred across the screen: with a width of 1080 it starts at x = 90.
    gui.Area({(Screen::width - menuWidth) / 2, menuTop}, {menuWidth, 0}, Gui::Backdrop::Box, [&] {
        toolBarIndex = gui.Tabs(toolBarIndex, {"普通命令", "主页面命令"}, 200, 55);
        DrawCommands(gui);
    });
}

void DebugController::DrawCommands(Gui& gui)
{
    const auto isPressed = [&](const char* title) { return gui.Button(title, 150, 45); };
    IDebugSystem& debug = *GetSystem<IDebugSystem>();
    // The index follows the order of the titles given to Tabs, so a new tab needs a branch of its
    // own here.
    if (toolBarIndex == 0) {
        if (isPressed(debug.isShowJLAdsDebug ? "隐藏广告加载调试信息" : "显示广告加载调试信息"))
            debug.isShowJLAdsDebug = !debug.isShowJLAdsDebug;
        if (isPressed("解锁全部关卡"))
            DebugCommands::UnlockAllLevels();
        if (isPressed("复制后台数据"))
            Platform::Current().SetClipboard(DebugCommands::StatisticsTable());
        if (isPressed("复制运行数据"))
            debug.GetRunningData();
    } else {
        if (isPressed("完成一次解锁页面的广告"))
            DebugCommands::CountUnlockVideo();
        if (isPressed("解锁一关"))
            DebugCommands::UnlockOneLevel();
        if (isPressed("解锁20关"))
            DebugCommands::UnlockTwentyLevels();
    }
}

void DebugController::SetMenuOpen(bool open)
{
    isShowCMD = open;
    // The mask lives exactly as long as the menu is open. It is kept in a member because a later
    // call, in another frame, has to destroy it.
    if (open) {
        consoleMask = Resources().Create(UILoadMask::templatePath, UI().MainCanvas());
        // Takes the "Load" child off this copy and leaves the rest of the template as the mask.
        consoleMask->Find("Load")->Destroy();
    } else if (consoleMask) {
        consoleMask->Destroy();
    }
}

} // namespace VaskFramework
