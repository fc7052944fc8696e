/*
 * Changes the level table and the save data in place for the debug menu, then has the main page
 * rebuilt to show the result. The commands reach the services through static accessors and keep no
 * state of their own.
 */
#include "framework/debug/DebugCommands.h"

#include "framework/debug/IMainPage.h"
#include "framework/level/ILevelSystem.h"
#include "framework/save/IArchiveSystem.h"
#include "framework/ui/IUISystem.h"

#include <algorithm>
#include <fmt/format.h>

namespace VaskFramework {
namespace {

using Services = ICanGetSystem;

void RefreshMainPage()
{
    // The page may be absent from the canvas; the data has changed all the same, and only the
    // refresh is skipped.
    if (const auto pages = Services::UI().MainCanvas()->GetInSubtree<IMainPage>(); !pages.empty())
        pages.front()->RefreshPage();
}

void SaveAndRefresh()
{
    Services::Archive().SaveFile();
    RefreshMainPage();
}

void MarkPassed(check& record)
{
    record.IsPass = record.IsAvaliable = record.IsShowed = true;
}

/// Returns how many there were to mark.
int MarkNextPassed(int most)
{
    int marked = 0;
    // Goes in table order, so the earliest levels not yet passed are marked first. With a limit of
    // 20 and three such levels left, it marks three and returns 3.
    for (const auto& record : Services::Levels().levelDatas()) {
        if (!record->IsPass && marked < most) {
            MarkPassed(*record);
            ++marked;
        }
    }
    return marked;
}

} // namespace

void DebugCommands::UnlockAllLevels()
{
    const auto& table = Services::Levels().levelDatas();
    // The unlock limit rises along with the count, so that it covers the whole table.
    Services::SaveData().passLevelNum = Services::SaveData().unlockLevelUpperLimit = table.Count();
    for (const auto& record : table)
        MarkPassed(*record);
    RefreshMainPage();
}

void DebugCommands::UnlockOneLevel()
{
    MarkNextPassed(1);
    ++Services::SaveData().passLevelNum;
    SaveAndRefresh();
}

void DebugCommands::UnlockTwentyLevels()
{
    // Adds the number really marked, which is below 20 near the end of the table.
    Services::SaveData().passLevelNum += MarkNextPassed(20);
    SaveAndRefresh();
}

void DebugCommands::CountUnlockVideo()
{
    std::vector<int>& locks = Services::SaveData().pageLock;
    // Only the first positive count goes down: {0, 2, 3} becomes {0, 1, 3}. When none is positive,
    // the list stays as it is.
    if (const auto owed = std::ranges::find_if(locks, [](int videos) { return videos > 0; }); owed != locks.end())
        --*owed;
    SaveAndRefresh();
}

std::string DebugCommands::StatisticsTable()
{
    std::string text = "关卡ID,关卡名,首次过关用时,过关次数,平均过关用时\n";
    int ordinal = 0;
    // The id comes from the row's position, which works because LevelSystem::OnInit insists on ids
    // without gaps.
    for (const auto& record : Services::Levels().levelDatas())
        text += fmt::format("{},{},{:.2f},{},{:.2f}\n", LevelIdOf(++ordinal), record->Name, record->FirstPassTime,
                            record->PassTimes, record->AvaragePassTime());
    return text;
}

} // namespace VaskFramework
