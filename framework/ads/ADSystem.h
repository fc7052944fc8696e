/*
 * Maps the ad service's six calls onto one controller, telling it which kind of video is meant.
 * OnInit creates that controller, so it must run before any of them.
 */
#pragma once

#include "framework/ads/ADController.h"
#include "framework/ads/IADSystem.h"
#include "framework/core/SceneLayout.h"

namespace VaskFramework {

/// Runs rewarded videos from a provider, through its companion.
class ADSystem : public AbstractSystem<IADSystem> {
public:
    /// The provider must outlive the scene.
    explicit ADSystem(IVideoProvider& provider) : provider(provider) {}

    void LoadJumpLevelRewarded() override { mADController->Load(Kind::JumpLevel); }
    void LoadLevelTipsRewarded() override { mADController->Load(Kind::Tips); }
    // The plainly named pair is the kind for unlocking a screen of levels; it answers through
    // onGetReward and onGetRewardSkip.
    void LoadRewardAd() override { mADController->Load(Kind::PageLock); }

    void ShowJumpLevelRewarded() override { mADController->Show(Kind::JumpLevel); }
    void ShowLevelTipsRewarded() override { mADController->Show(Kind::Tips); }
    void ShowRewardAd() override { mADController->Show(Kind::PageLock); }

private:
    using Kind = ADController::Kind;

    void OnInit() override
    {
        mADController = AddCompanion<ADController>("ADSystem");
        // Set as soon as the companion exists, because its OnStart uses the provider without a
        // check.
        mADController->provider = &provider;
    }

    IVideoProvider& provider;
    Ref<ADController> mADController;
};

} // namespace VaskFramework
