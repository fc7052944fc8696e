/*
 * Lays the level screens side by side and opens the other pages. OnEnter has the screens built one
 * per frame, and until isBuilt is set a refresh does nothing. After that, RefreshPage and
 * UpdatePage both go through ShowScreensFrom, which works out from the save which screens are
 * visible, which one is locked and how many pages can be scrolled. Levels and page buttons compete
 * for canEnterOtherPage: the first press takes it, and OnEnter or OnResume gives it back.
 */
#include "shell/main/UIMainPage.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "framework/save/IArchiveSystem.h"
#include "shell/main/UIScrollRect.h"
#include "shell/screen/LevelScreen.h"

namespace game {
namespace {

constexpr float lockedMusicVolume = 0.2f;
// As long as Squeeze takes, 0.03 + 0.2 s, so that the button has settled when the page opens.
constexpr float openPageDelay = 0.23f;
/// In screen widths from the view: the neighbours are ready before a swipe uncovers them.
constexpr float iconRange = 1.5f;

constexpr int followMilestone = 60;
constexpr int reviewMilestone = 100;
constexpr int lastReviewMilestone = 220;

// Rounds up, so a partly filled screen counts: with twenty slots, 45 levels give 64 / 20 = 3
// screens and 40 give 59 / 20 = 2.
int LevelScreenCount()
{
    return (IController::Levels().levelDatas().Count() + LevelScreen::slotCount - 1) / LevelScreen::slotCount;
}

void Squeeze(Ref<Node> icon, float endScale)
{
    Sequence(icon).Append(icon->ScaleTo(0.9f, 0.03f)).Append(icon->ScaleTo(endScale, 0.2f));
}

} // namespace

REGISTER_COMPONENT(UIMainPage);

void UIMainPage::OnCreate()
{
    scrollView = node->Get<UIScrollRect>("main/Scroll View");
    content = scrollView->content;
    // The music drops on the locked screen alone. Without a lock lastPageIndex is -1, which
    // matches no page.
    scrollView->OnPageIndexChanged.Add(
        this, [this](int index) { Audio().FadeBGM(index == lastPageIndex ? lockedMusicVolume : 1); });
    scrollView->onScrolled.Add(this, [this](Vec2) { LoadNearbyIcons(); });

    const auto bind = [this](const char* name, void (UIMainPage::*handler)()) {
        const Ref<Node> button = node->Find("main/Panel")->Find(name);
        button->Get<Button>()->onClick.Add(this, [this, handler] { (this->*handler)(); });
        return button;
    };
    btn_shop = bind("btn_shop", &UIMainPage::OnBtnShopClick);
    btn_settings = bind("btn_settings", &UIMainPage::OnBtnSettingsClick);
    btn_music = bind("btn_music", &UIMainPage::OnBtnMusicClick);
    btn_notice = bind("btn_notice", &UIMainPage::OnBtnNoticeClick);
}

void UIMainPage::OnEnable()
{
    // The clicks leave these icons enlarged, and the settings icon turned as well. The shop button
    // isn't listed because its click only swaps two icons.
    for (const Ref<Node>& button : {btn_music, btn_notice, btn_settings}) {
        const Ref<Node> icon = button->Find("Icon");
        icon->SetScale(1);
        icon->SetAngle(0);
    }
}

void UIMainPage::OnUpdate()
{
    if (IsDeveloperKeyDown(Key::Space))
        NoticeButtonAnim(true);
}

void UIMainPage::OnEnter()
{
    canEnterOtherPage = true;
    recordPassNum = SaveData().passLevelNum;
    BasePanel::OnEnter();
    UI().SetUITopAdapt(node->Find("main"));
    ShowRedDots();
    // The title page hides this one a frame from now, which would end a routine of its own.
    Timers().StartThirdCoroutine(this, BuildScreens());
}

void UIMainPage::OnPause()
{
    BasePanel::OnPause();
    node->Get<Group>()->alpha = 0;
}

void UIMainPage::OnResume()
{
    ShowRedDots();
    canEnterOtherPage = true;
    ReachMilestones();
    BasePanel::OnResume();
    node->Get<Group>()->alpha = 1;
    UpdatePage();
}

// Makes one screen per frame to spread the cost, each hidden until the final refresh decides what
// to show. For 45 levels, pages 1 to 3 are level screens and page 4 is the closing page, at child
// index 3.
Routine UIMainPage::BuildScreens()
{
    for (int page = 1; page <= LevelScreenCount(); ++page) {
        GetMainArea(page, false)->SetActive(false);
        co_await NextFrame();
    }
    GetMainArea(LevelScreenCount() + 1, true)->SetActive(false);
    // Must come before RefreshPage, which would otherwise return without showing anything.
    isBuilt = true;
    RefreshPage();
}

Ref<Node> UIMainPage::GetMainArea(int pageIndex, bool isLast)
{
    // Screens are found by their place among the children, so they must be created in order.
    // Asking for page 5 when three exist would append it as the fourth child.
    if (const Ref<Node> screen = content->Child(pageIndex - 1))
        return screen;
    const Ref<Node> screen = Resources().Create(windowFolder + (isLast ? "mainLastPage" : "mainArea"), content,
                                                fmt::format("mainArea{}", pageIndex));
    screen->SetAnchoredPosition({UI().MainCanvas()->Size().x * (pageIndex - 1), 0});
    if (!isLast)
        screen->Get<LevelScreen>()->onLevelChosen = {this, [this](int ordinal) { EnterLevel(ordinal); }};
    return screen;
}

void UIMainPage::RefreshPage()
{
    Log("刷新页面");
    ShowScreensFrom(0);
}

// Starts at the screen of the lower of the two counts, so it works whether the count rose or fell.
// Going from 38 to 41 passes starts at 38 / 20 = 1, because levels on that screen changed too. A
// lock on show also forces a redraw, since the unlock limit can change without a pass.
void UIMainPage::UpdatePage()
{
    const int passed = SaveData().passLevelNum;
    // At the start of a screen, its lock may have been opened without any new pass.
    if (passed != recordPassNum || passed % LevelScreen::slotCount == 0 || lastPageIndex >= 0)
        ShowScreensFrom(std::min(passed, recordPassNum) / LevelScreen::slotCount);
}

void UIMainPage::ShowScreensFrom(int first)
{
    if (!isBuilt)
        return;
    const SaveDataClass& save = SaveData();
    const int passed = recordPassNum = save.passLevelNum;
    const bool isAllPassed = passed >= Levels().levelDatas().Count();
    // With 45 of 100 levels passed this is screen 2. Once all are passed it is the index just
    // after the level screens, which is the closing page; the plain division would stop short of
    // it when the last screen is only partly filled.
    const int furthest = isAllPassed ? LevelScreenCount() : passed / LevelScreen::slotCount;
    // Locked when the passes have used up the unlock limit and pageLock still has an entry for
    // this screen. With 40 passed and a limit of 40, screen 2 shows its lock.
    const bool isLocked = !isAllPassed && passed >= save.unlockLevelUpperLimit && furthest < std::ssize(save.pageLock);
    lastPageIndex = isLocked ? furthest : -1;

    // Runs on past furthest to hide screens that a lower count no longer reaches.
    for (int index = std::min(first, furthest); index < content->ChildCount(); ++index) {
        const Ref<Node> screen = content->Child(index);
        screen->SetActive(index <= furthest);
        const Ref<LevelScreen> levels = screen->Get<LevelScreen>();
        // The closing page has no LevelScreen, so it is only switched on or off.
        if (!levels || index > furthest)
            continue;
        if (index == lastPageIndex)
            levels->ShowLock(index);
        else
            levels->ShowLevels(index, passed);
    }
    scrollView->SetPageCount(furthest + 1);
    LoadNearbyIcons();
}

void UIMainPage::LoadNearbyIcons()
{
    for (const Ref<LevelScreen>& screen : content->GetInChildren<LevelScreen>()) {
        // The sum is the screen's distance from the view. With screens 1080 wide and the content
        // at -1080, screen 2 is at 2160 - 1080 = 1080, within 1620, and keeps its icons; screen 3,
        // at 2160, does not.
        const float offset = screen->node->AnchoredPosition().x + content->AnchoredPosition().x;
        screen->SetIconsLoaded(std::abs(offset) < iconRange * screen->node->Size().x);
    }
}

void UIMainPage::EnterLevel(int ordinal)
{
    if (!std::exchange(canEnterOtherPage, false))
        return;
    Levels().EnterLevel(LevelIdOf(ordinal));
    UI().ShowPanel("InGamePanel");
}

void UIMainPage::ShowRedDots()
{
    btn_notice->Find("redpoint")->SetActive(!SaveData().isReadNotice);
    btn_shop->Find("redpoint")->SetActive(!SaveData().isReadPhoto);
}

// The tests use >=, so a count that jumps past a milestone still triggers it, and a flag in the
// save makes each one happen once. A save that arrives at 100 with nothing shown yet gets both
// posters in one call.
void UIMainPage::ReachMilestones()
{
    SaveDataClass& save = SaveData();
    // isShown refers to the save's own field, so the flag is already set when SaveFile writes.
    const auto showPosterOnce = [this](bool& isShown, const char* name) {
        if (std::exchange(isShown, true))
            return;
        Resources().Create(windowFolder + name, node);
        Archive().SaveFile();
    };

    if (save.passLevelNum >= reviewMilestone) {
        if (!std::exchange(save.isSendReview, true)) {
            save.isReadNotice = false;
            Audio().CheckEff("SE_Message01");
            Archive().SaveFile();
        }
        showPosterOnce(save.isShowedReviewNotice, "ReviewNotice");
    }
    if (save.passLevelNum >= followMilestone) {
        // This flag works the other way round from its neighbours: true means still to do, and the
        // exchange uses it up.
        if (std::exchange(save.isNeedReadPhoto, false)) {
            save.isSendTiktok = true;
            save.isReadPhoto = save.isReadNotice = false;
            Archive().SaveFile();
        }
        showPosterOnce(save.isShowedTwitterNotice, "TiktokNotice");
    }
    if (save.passLevelNum >= lastReviewMilestone && !std::exchange(save.isSendLastReview, true))
        Archive().SaveFile();
}

void UIMainPage::NoticeButtonAnim(bool needPoint)
{
    // A punch cut off midway would leave the button at an odd size, so the scale is put back
    // before the next one starts.
    btn_notice->KillTweens();
    btn_notice->SetScale(1);
    btn_notice->PunchScale(0.3f, {Vec3(0.2f), 1, 0.5f}).OnComplete(this, [this, needPoint] {
        if (!needPoint)
            return;
        SaveData().isReadNotice = false;
        btn_notice->Find("redpoint")->SetActive(true);
    });
}

bool UIMainPage::OpenPage(const std::string& panelName, std::string_view sound, bool SaveDataClass::*isRead)
{
    if (!std::exchange(canEnterOtherPage, false))
        return false;
    Vibrate(23, 0, 0.7f, 0.3f);
    Audio().PlayEFF(sound);
    // The callback outlives this call, so it holds its own copy of panelName. The file is written
    // only if the page was still unread.
    Timers().AddDelay(this, openPageDelay, [panelName, isRead] {
        if (isRead && !std::exchange(SaveData().*isRead, true))
            Archive().SaveFile();
        UI().ShowPanel(panelName);
    });
    return true;
}

void UIMainPage::OnBtnShopClick()
{
    if (!OpenPage("shopPage", "kapian", &SaveDataClass::isReadPhoto))
        return;
    const auto fanCards = [this](bool isFanned) {
        btn_shop->Find("Icon01")->SetActive(isFanned);
        btn_shop->Find("Icon")->SetActive(!isFanned);
    };
    fanCards(true);
    // The fan closes after 0.18 s, before the page opens at 0.23 s.
    btn_shop->Timer(0.18f).OnComplete(this, [fanCards] { fanCards(false); });
}

void UIMainPage::OnBtnSettingsClick()
{
    if (!OpenPage("settingPage", "chilun"))
        return;
    // 1800 degrees are five full turns, so the icon ends upright.
    btn_settings->Find("Icon")->SpinTo(1800.f, 0.2f);
    Squeeze(btn_settings->Find("Icon"), 1.05f);
}

void UIMainPage::OnBtnMusicClick()
{
    if (OpenPage("musicPage", "yinyuetubiao"))
        Squeeze(btn_music->Find("Icon"), 1.1f);
}

void UIMainPage::OnBtnNoticeClick()
{
    if (OpenPage("noticePage", "duanxin", &SaveDataClass::isReadNotice))
        Squeeze(btn_notice->Find("Icon"), 1.1f);
}

} // namespace game
