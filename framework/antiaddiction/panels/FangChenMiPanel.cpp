/*
 * Shows a notice for a fixed time, then fades it, closes the panel and enters the game. CountDown
 * runs as a routine from the start, and two flags tie it to the age tips: `stopTimer` holds the
 * clock while they are open, and `canOpenTips` bars them once the time is up.
 */
#include "framework/antiaddiction/panels/FangChenMiPanel.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "framework/antiaddiction/panels/AntiAddictionQuitPanel.h"
#include "framework/ui/IUISystem.h"

namespace VaskFramework {
namespace {

constexpr float noticeSeconds = 5;
constexpr float fadeSeconds = 0.6f;

} // namespace

REGISTER_COMPONENT(FangChenMiPanel);

void FangChenMiPanel::OnCreate()
{
    node->Get<Button>("fcm/BtnAge")->onClick.Add(this, [this] { ShowAgeTips(); });
    node->Get<Button>("AgeTips/Board/BtnClose")->onClick.Add(this, [this] { HideAgeTips(); });
}

Routine FangChenMiPanel::CountDown()
{
    for (float timer = 0; timer < noticeSeconds;) {
        // Frames with the tips or the quit panel open do not count, so two seconds spent in the
        // tips make the notice last about seven.
        if (!stopTimer && !UI().MainCanvas()->Find(AntiAddictionQuitPanel::nodeName))
            timer += Time::Delta();
        co_await NextStep();
    }
    // Set before the fade, since tips opened during it would be cut off when the panel closes.
    canOpenTips = false;
    co_await node->Get<Group>("fcm")->FadeTo(0, fadeSeconds);
    UI().CloseCurrentPanel(false);
    UI().EnterGame();
}

void FangChenMiPanel::ShowAgeTips()
{
    if (canOpenTips)
        SetAgeTipsOpen(true);
}

void FangChenMiPanel::SetAgeTipsOpen(bool open)
{
    stopTimer = open;
    node->Get<Group>("fcm")->interactable = !open;
    node->Find("AgeTips")->SetActive(open);
}

} // namespace VaskFramework
