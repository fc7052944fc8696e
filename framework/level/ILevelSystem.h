#pragma once

#include "framework/core/System.h"
#include "framework/level/check.h"

namespace VaskFramework {

class Level;

struct EnterLevelEventParam {};
struct ExitLevelEventParam {};
struct EnterLevelEvent : Event<EnterLevelEventParam> {};
struct ExitLevelEvent : Event<ExitLevelEventParam> {};

/// The level table, and the way from a level's id to its running page and back.
class ILevelSystem : public ISystem {
public:
    virtual ConfigTable<check>& levelDatas() = 0;

    virtual bool IsInGameLevel() const = 0;
    virtual bool IsGameLevelPaused() const = 0;
    virtual bool IsCurrentLevelWin() const = 0;
    /// The last of the table, or the last that is unlocked.
    virtual bool CurrentLevelIsTheLastLevel() const = 0;
    /// Outside a level these give -1, null, empty and 0.
    virtual int GetCurrentLevelId() const = 0;
    virtual check* GetCurrentLevelCheck() const = 0;
    virtual Ref<Level> GetCurrentLevel() const = 0;
    virtual int GetCurrentLevelFailedTimes() const = 0;

    /// Does not leave a level that is already entered.
    virtual void EnterLevel(const std::string& levelId) = 0;
    virtual void EnterNextLevel() = 0;
    /// Calls the page's own Win, unless it is won.
    virtual void SetCurrentLevel2Win() = 0;
    /// Records the pass and saves.
    virtual void PassCurrentLevel() = 0;
    virtual void ReplayCurrentLevel() = 0;
    virtual void ExitLevel() = 0;
    virtual void PauseLevel() = 0;
    virtual void ResumeLevel() = 0;
};

} // namespace VaskFramework
