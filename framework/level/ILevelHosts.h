#pragma once

#include "framework/core/System.h"
#include "framework/level/Level.h"
#include "framework/level/check.h"

namespace VaskFramework {

/// Creates and destroys the pages of levels on the level canvas.
class IUILevelSystem : public ISystem {
public:
    virtual Ref<UILevel> currentLevel() const = 0;
    virtual void EnterUILevel(const check& levelCheck) = 0;
    virtual void ExitUILevel() = 0;
    virtual void PauseUILevel() = 0;
    virtual void ResumeUILevel() = 0;
};

/// Creates and destroys the pages of levels in the world.
class IGameLevelSystem : public ISystem {
public:
    virtual Ref<GameLevel> currentLevel() const = 0;
    virtual void EnterGameLevel(const check& levelCheck) = 0;
    virtual void ExitGameLevel() = 0;
    virtual void PauseGameLevel() = 0;
    virtual void ResumeGameLevel() = 0;
};

} // namespace VaskFramework
