/*
 * Serves a running level with a pause button, a late skip button and a paid hint. Start-up loads
 * the level's thresholds from the hint table; each update then counts touches and time until one
 * threshold is reached, and a hint light appears. Paying for the light leads to OnLevelTip, which
 * swaps it for the hint card. Skipping goes through a confirm window and a video request, whose
 * callback wins the level.
 */
#include "shell/overlay/InGamePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "framework/core/Strings.h"
#include "framework/debug/IDebugSystem.h"
#include "shell/hint/UILevelTips.h"
#include "shell/hint/UITipsLight.h"
#include "shell/video/VideoRequest.h"

#include <algorithm>

namespace game {
namespace {

constexpr float skipButtonDelay = 5;

/// The fields of a line of the hint table.
enum HintField { Ordinal, Picture, Touches, PlaySeconds, Failures, FieldCount };

} // namespace

REGISTER_COMPONENT(InGamePanel);

void InGamePanel::OnCreate()
{
    confirmAds = node->Get<Button>("ConfirmAds");
    // The taps on its buttons and on the hint card are not the level's.
    Input::KeepPressesIn(node);
    Gui::Pass().Add(this, [this](Gui& gui) { DrawCounters(gui); });
}

void InGamePanel::OnStart()
{
    const Ref<Button> btnJumpLevel = node->Get<Button>("BtnJumpLevel");
    // The button slides to its place only after five seconds, so the player first gets a try at
    // the level.
    btnJumpLevel->node->MoveTo(Vec2(0, 0), 0.3f, Space::Anchored).SetDelay(skipButtonDelay);
    btnJumpLevel->onClick.Add(this, [this] { OnShowComfirmAds(); });
    node->Get<Button>("BtnBack")->onClick.Add(this, [this] { OpenPausePanel(); });
    confirmAds->onClick.Add(this, [this] { OnCloseConfirmAds(); });
    node->Get<Button>("ConfirmAds/Window/BtnWatch")->onClick.Add(this, [this] { RequestSkip(); });
    SetLevelData();
}

bool InGamePanel::CoversLevel() const
{
    const auto tips = node->GetInSubtree<UILevelTips>();
    // Either the skip window or a hint card that reports itself over the level is enough.
    return confirmAds->node->IsActive() ||
           std::ranges::any_of(tips, [](const Ref<UILevelTips>& card) { return card->IsOverLevel(); });
}

void InGamePanel::OpenPausePanel()
{
    Levels().PauseLevel();
    UI().ShowPanel("GameBackPanel");
    Audio().PlayEFF("fanhuijian");
}

void InGamePanel::OnShowComfirmAds()
{
    Audio().PlayEFF("fanhuijian");
    confirmAds->node->SetActive(true);
    // Raised above its siblings, since hint nodes are created under the same parent while the
    // level runs.
    confirmAds->node->BringToFront();
    confirmAds->interactable = true;
    FadeConfirmWindow(0.5f, 1, 1, 0.1f);
}

void InGamePanel::OnCloseConfirmAds()
{
    constexpr float seconds = 0.05f;
    confirmAds->interactable = false;
    FadeConfirmWindow(0, 0.3f, 0, seconds);
    // The window stays active for the 0.05 s of its fade and is then switched off. Switching it
    // off at once would cut the fade short.
    confirmAds->node->Timer(seconds).Unscaled().OnComplete(this, [this] { confirmAds->node->SetActive(false); });
}

void InGamePanel::FadeConfirmWindow(float backdropAlpha, float windowScale, float windowAlpha, float seconds)
{
    // Unscaled, since a request pauses the level just as the window closes.
    const Ref<Node> window = confirmAds->node->Find("Window");
    confirmAds->node->Get<Image>()->FadeTo(backdropAlpha, seconds).Unscaled();
    window->ScaleTo(windowScale, seconds).Unscaled();
    window->Get<Image>()->FadeTo(windowAlpha, seconds).Unscaled();
}

void InGamePanel::RequestSkip()
{
    OnCloseConfirmAds();
    Audio().PlayEFF("anjian1");
    // The level is won in the callback, not here, so a request that does not call it leaves the
    // level as it was.
    RequestVideo(VideoKind::SkipLevel, {this, [] { Levels().SetCurrentLevel2Win(); }});
}

void InGamePanel::SetLevelData()
{
    const auto table = Resources().LoadCSVAsset("configfile/tishitiaojian");
    // The remainder is the level's ordinal, counted from 1, so ordinal 1 reads table[0].
    const int ordinal = Levels().GetCurrentLevelId() % levelIdBase;
    // A level outside the table keeps the default limits and has no hint, because needLevelTips
    // stays false.
    if (ordinal < 1 || ordinal > std::ssize(table))
        return;

    std::vector<std::string> line = table[ordinal - 1];
    // Pads a short line with empty strings, so that each field can be indexed.
    line.resize(FieldCount);
    const auto number = [&](HintField field) { return ParseNumber<int>(line[field]); };
    // The numbers are all checked before any member is written, so an unreadable line cannot leave
    // half of its values behind.
    if (!number(Ordinal) || !number(Touches) || !number(PlaySeconds) || !number(Failures))
        return LogWarning("提示表第{}行无法读取", ordinal);

    tipsSpriteName = line[Picture];
    // An empty picture name or "0" marks a level without a hint.
    needLevelTips = !tipsSpriteName.empty() && tipsSpriteName != "0";
    JLMaxClickTimes = *number(Touches);
    JLMaxLevelTimes = static_cast<float>(*number(PlaySeconds));
    JLMaxFailedTimes = *number(Failures);
}

void InGamePanel::OnUpdate()
{
    // Levels without a hint are not counted at all, so their touch and time counters stay at 0.
    if (!needLevelTips)
        return;
    levelTimer += Time::Delta();
    // Two fingers landing in the same frame count as two touches.
    clickTimes += static_cast<int>(std::ranges::count(Input::EveryTouch(), TouchPhase::Began, &Touch::phase));
    // After the light has appeared the counters run on, but no second light is made.
    if (hasLevelNotice || !IsPlayerStuck())
        return;

    hasLevelNotice = true;
    const Ref<Node> light = Resources().Create(windowFolder + "TipsLight", node);
    light->SendToBack();
    tipsLight = light->Get<UITipsLight>();
    tipsLight->onPaid = {this, [this] { OnLevelTip(); }};
    Log("关卡通知");
}

bool InGamePanel::IsPlayerStuck() const
{
    // One limit is enough: with the defaults, 100 touches, 50 seconds or 10 failures.
    return clickTimes >= JLMaxClickTimes || levelTimer >= JLMaxLevelTimes ||
           Levels().GetCurrentLevelFailedTimes() >= JLMaxFailedTimes;
}

void InGamePanel::OnLevelTip()
{
    // The exchange lets the hint through once. The check before it comes first, so a level without
    // a hint does not use up that one time.
    if (!needLevelTips || std::exchange(isTiped, true))
        return;
    // The light may not exist, since this method is public and can be called before the player
    // seems stuck.
    if (tipsLight)
        tipsLight->node->Destroy();
    if (const Ref<Node> panel = Resources().Create(windowFolder + "TipsPanel", node))
        panel->GetInSubtree<UILevelTips>().at(0)->SetTipImage(tipsSpriteName);
}

void InGamePanel::DrawCounters(Gui& gui) const
{
    if (!IsLive() || !GetSystem<IDebugSystem>()->isShowJLAdsDebug)
        return;
    constexpr float fontSize = 80;
    gui.Area({100, Screen::height - 600}, {700, 500}, Gui::Backdrop::None, [&] {
        gui.Label(fmt::format("点击次数：{}:{}", clickTimes, JLMaxClickTimes), fontSize);
        gui.Label(fmt::format("失败次数：{}:{}", Levels().GetCurrentLevelFailedTimes(), JLMaxFailedTimes), fontSize);
        gui.Label(fmt::format("持续时间：{}:{}", static_cast<int>(levelTimer), JLMaxLevelTimes), fontSize);
        gui.Label(fmt::format("是否有提示：{}", FlagText(needLevelTips)), fontSize);
    });
}

} // namespace game
