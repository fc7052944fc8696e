/*
 * Loads and saves the player's data, and keeps its list of levels in step with the level table.
 */
#include "framework/save/ArchiveSystem.h"

#include "engine/core/Log.h"
#include "framework/level/ILevelSystem.h"
#include "framework/localization/ILocalizationSystem.h"
#include "framework/save/IFileUtility.h"

#include <utility>

namespace VaskFramework {

void ArchiveSystem::OnInit()
{
    data = FromSaveText(GetUtility<IFileUtility>()->GetFile(SAVE_FILE_NAME));
    // Has to follow the load, which replaces `data` and its list.
    ListLevels();
    // Passed levels are the first rows. The second bound matters when the table is shorter: a
    // count of 7 with 5 rows marks 5.
    for (int i = 0; i < data.passLevelNum && i < std::ssize(data.levelCheck); ++i)
        data.levelCheck[i]->IsPass = data.levelCheck[i]->IsAvaliable = true;
    isLoaded = true;
}

void ArchiveSystem::SaveFile()
{
    ListLevels();
    GetSystem<ILocalizationSystem>()->SyncLocalization();
    Log("{}/{}", data.passLevelNum, data.unlockLevelUpperLimit);
    GetUtility<IFileUtility>()->SaveFile(SAVE_FILE_NAME, ToSaveText(data));
}

void ArchiveSystem::ClearAllSave()
{
    bool isFirst = true;
    for (const auto& record : Levels().levelDatas()) {
        record->IsPass = record->IsShowed = false;
        // Gives true for the first row and false afterwards.
        record->IsAvaliable = std::exchange(isFirst, false);
    }
    data = {};
    SaveFile();
}

void ArchiveSystem::ListLevels()
{
    data.levelCheck.clear();
    // Plain pointers: the level table owns the rows.
    for (const auto& record : Levels().levelDatas())
        data.levelCheck.push_back(record.get());
}

} // namespace VaskFramework
