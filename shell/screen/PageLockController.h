#pragma once

#include "framework/Framework.h"

namespace game {

/// The padlock on a screen of levels. Videos fill its bar, and then a press opens it.
class PageLockController : public Controller {
public:
    /// Shows the lock of screen `index`.
    void SetPageIndex(int index);

private:
    void OnEnable() override { canClick = true; }
    void OnDisable() override;

    void Init();
    int& VideosOwed() const;
    void RefreshPageLock();
    /// The notice, or the marks and the pulse of a lock that can be opened.
    void ShowVideosOwed();
    void ResetFigure();
    void SetEyesOpen(bool open);
    void EyesAnim();
    void CanUnlockAnim();

    void Rattle();
    void OnShowAdsClick();
    void AddProgress();
    Routine PlayProgressSound(float startPitch);
    void Unlock();

    int pageIndex = 0;
    bool canClick = true;
    /// The figure: shackle, body and eyes.
    Ref<Node> pagelock;
    std::vector<Ref<Node>> eyes;
    Tween glance;
};

} // namespace game
