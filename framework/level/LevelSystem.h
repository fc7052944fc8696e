#pragma once

#include "framework/level/ILevelSystem.h"

namespace VaskFramework {

/// Runs one level at a time through the two hosts, and counts its play time.
class LevelSystem : public AbstractSystem<ILevelSystem> {
public:
    ConfigTable<check>& levelDatas() override { return table; }

    bool IsInGameLevel() const override { return isInGameLevel; }
    bool IsGameLevelPaused() const override { return isGameLevelPaused; }
    bool IsCurrentLevelWin() const override;
    bool CurrentLevelIsTheLastLevel() const override;
    int GetCurrentLevelId() const override;
    check* GetCurrentLevelCheck() const override;
    Ref<Level> GetCurrentLevel() const override;
    int GetCurrentLevelFailedTimes() const override;

    void EnterLevel(const std::string& levelId) override;
    void EnterNextLevel() override;
    void SetCurrentLevel2Win() override;
    void PassCurrentLevel() override;
    void ReplayCurrentLevel() override;
    void ExitLevel() override;
    void PauseLevel() override;
    void ResumeLevel() override;

private:
    /// Throws when the level table is missing or invalid.
    void OnInit() override;
    int CurrentOrdinal() const { return GetCurrentLevelId() % levelIdBase; }
    void LevelTimer();

    ConfigTable<check> table;
    bool isInGameLevel = false;
    bool isGameLevelPaused = false;
    std::string currentLevelId;
    float currentLevelTimer = 0;
};

} // namespace VaskFramework
