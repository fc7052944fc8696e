#pragma once

#include "framework/save/IArchiveSystem.h"

namespace VaskFramework {

/// Keeps the save data in one file. Of the level table, only the count of passed levels is stored.
class ArchiveSystem : public AbstractSystem<IArchiveSystem> {
public:
    static constexpr const char* SAVE_FILE_NAME = "TovelgameData";

    bool isLoadedFile() const override { return isLoaded; }
    SaveDataClass& saveDataClass() override { return data; }
    void SaveFile() override;
    void ClearAllSave() override;

private:
    void OnInit() override;
    void ListLevels();

    SaveDataClass data;
    bool isLoaded = false;
};

} // namespace VaskFramework
