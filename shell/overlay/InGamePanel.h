#pragma once

#include "engine/ui/Button.h"
#include "framework/Framework.h"
#include "framework/ui/BasePanel.h"

namespace engine {
class Gui;
}

namespace game {

class UITipsLight;

/// Lies over one running level: the back button, the skip button, and the hint once the player seems stuck.
class InGamePanel : public BasePanel {
public:
    /// Reads the current level's line of the hint table.
    void SetLevelData();
    void OnShowComfirmAds();
    void OnCloseConfirmAds();
    /// Replaces the hint light with the hint itself.
    void OnLevelTip();
    /// The overlay lets the level play, unless its skip window or the hint card lies over it.
    bool CoversLevel() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OpenPausePanel();
    void RequestSkip();
    void FadeConfirmWindow(float backdropAlpha, float windowScale, float windowAlpha, float seconds);
    bool IsPlayerStuck() const;
    void DrawCounters(Gui& gui) const;

    Ref<Button> confirmAds;
    Ref<UITipsLight> tipsLight;

    bool needLevelTips = false;
    std::string tipsSpriteName;
    int JLMaxClickTimes = 100;
    float JLMaxLevelTimes = 50;
    int JLMaxFailedTimes = 10;

    int clickTimes = 0;
    float levelTimer = 0;
    bool hasLevelNotice = false;
    bool isTiped = false;
};

} // namespace game
