#pragma once

#include "framework/core/Controller.h"

namespace VaskFramework {

/// The base of every level page.
class Level : public Controller {
public:
    bool IsWin = false;
    int FailedTimes = 0;

    /// Counts a failed try, towards the hint.
    void Failed() { ++FailedTimes; }

    /// After the creation set-up of the whole page.
    virtual void OnEnter() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnExit() {}
    /// Shows the win page and passes the level, once. A page may override it to play an ending first.
    virtual void Win();
};

/// A level drawn on the level canvas.
class UILevel : public Level {};

/// A level drawn in the world. Leaving it resets the camera's size.
class GameLevel : public Level {
public:
    void OnExit() override;
};

} // namespace VaskFramework
