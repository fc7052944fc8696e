#pragma once

#include "framework/core/System.h"

namespace VaskFramework {

/// Rewarded videos of three kinds: to skip a level, to see a hint and to unlock a screen of levels.
/// A caller sets the kind's callbacks, loads, and asks to show until IsAdShowing; a failed load is reported to nobody.
class IADSystem : public ISystem {
public:
    /// The reward, always with true. It comes twice if the provider offers a second video.
    Callback<bool> onJumpLevel, onLevelTips, onGetReward;
    /// The end: on a skip, on an error and on closing, also after a reward. It may come twice.
    Callback<> onJumpLevelSkip, onLevelTipsSkip, onGetRewardSkip;

    bool IsAdShowing = false;

    virtual void LoadJumpLevelRewarded() = 0;
    virtual void LoadLevelTipsRewarded() = 0;
    virtual void LoadRewardAd() = 0;

    /// These do nothing until the video has loaded, or while another is showing.
    virtual void ShowJumpLevelRewarded() = 0;
    virtual void ShowLevelTipsRewarded() = 0;
    virtual void ShowRewardAd() = 0;
};

} // namespace VaskFramework
