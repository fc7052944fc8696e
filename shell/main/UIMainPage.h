#pragma once

#include "framework/Framework.h"
#include "framework/debug/IMainPage.h"
#include "framework/ui/BasePanel.h"

namespace game {

class UIScrollRect;

/// The bottom of the panel stack: the levels, twenty to a screen, and the buttons of the other pages.
/// All that it shows follows from the count of passed levels and the unlock limit.
class UIMainPage : public BasePanel, public IMainPage {
public:
    Ref<UIScrollRect> scrollView;

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;

    void RefreshPage() override;
    /// Like RefreshPage, but leaves alone the screens that no pass since the last time can have changed.
    void UpdatePage();
    /// Punches the notice button; with `needPoint`, the notices become unread.
    void NoticeButtonAnim(bool needPoint);

    void OnBtnShopClick();
    void OnBtnSettingsClick();
    void OnBtnMusicClick();
    void OnBtnNoticeClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Routine BuildScreens();
    /// Screen `pageIndex`, counted from 1, which is created if it is the next one missing.
    Ref<Node> GetMainArea(int pageIndex, bool isLast);
    void ShowScreensFrom(int first);
    void LoadNearbyIcons();
    void EnterLevel(int ordinal);

    void ShowRedDots();
    void ReachMilestones();
    /// Takes the one press that may open another page, and opens it after the button's animation.
    bool OpenPage(const std::string& panelName, std::string_view sound, bool SaveDataClass::*isRead = nullptr);

    Ref<Node> content;
    Ref<Node> btn_shop;
    Ref<Node> btn_settings;
    Ref<Node> btn_music;
    Ref<Node> btn_notice;

    bool canEnterOtherPage = true;
    bool isBuilt = false;
    /// The screen that shows its lock, or -1.
    int lastPageIndex = -1;
    int recordPassNum = 0;
};

} // namespace game
