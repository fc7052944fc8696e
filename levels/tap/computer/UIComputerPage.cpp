/*
 * Runs a small desktop whose bin has to be emptied. The callbacks bound in OnCreate do all the
 * work: the bin's icon opens the window, a file's click flips its tick, and the clear button
 * removes the ticked files behind an animation. When that ends, OnCleared either gives the window
 * back for another round or, if no file was left unticked, shrinks it and wins. Which files are
 * chosen is kept nowhere but in their tick nodes.
 */
#include "levels/tap/computer/UIComputerPage.h"

#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

const std::string emptiedBin = "atles/ui/page/check/computerPage/img_computerpage_ashbin2";
constexpr float windowSeconds = 0.5f;
constexpr float shakeSeconds = 0.5f;

void Click()
{
    IController::Audio().PlayEFF("shubiaodianji");
    IController::Vibrate(15, 0, 0.8f, 0.8f);
}

} // namespace

REGISTER_COMPONENT(UIComputerPage);

void UIComputerPage::OnCreate()
{
    computer = node->Find("computer");
    ashbinWindow = computer->Find("ashbin");
    app_Ashbin = computer->Get<Button>("app/ashbin");
    btn_clear = ashbinWindow->Get<Button>("btn_clear");
    btn_close = ashbinWindow->Get<Button>("btn_close");
    spine_ashbin = ashbinWindow->Get<Skeleton>("spine_ashbin");
    for (const Ref<Button>& icon : computer->Find("app")->GetInChildren<Button>())
        icon->onClick.Add(this, [this, icon] { OnBtnAppClick(icon); });
    for (const Ref<Button>& file : ashbinWindow->Find("files")->GetInChildren<Button>())
        file->onClick.Add(this, [this, file] { OnBtnFileClick(file); });
    btn_clear->onClick.Add(this, [this] { OnBtnClearClick(); });
    btn_close->onClick.Add(this, [this] { OnBtnCloseClick(); });
}

void UIComputerPage::OnBtnAppClick(Ref<Button> btn)
{
    Click();
    if (btn != app_Ashbin) {
        const Ref<Node> icon = btn->node;
        // A click during a shake would otherwise start the next one from a tilted icon, which
        // could then settle crooked.
        icon->KillTweens();
        icon->SetAngle(0);
        icon->ShakeRotation(shakeSeconds, {.strength = Vec3(0, 0, 20), .vibrato = 10, .randomness = 90});
        return;
    }
    // A shrink that is still on its way is left to finish, and to win.
    ashbinWindow->SetActive(true);
    // Growing from zero on each opening also resets the scale, whatever it was before.
    ashbinWindow->SetScale(0);
    ashbinWindow->ScaleTo(1, windowSeconds);
}

void UIComputerPage::OnBtnFileClick(Ref<Button> btn)
{
    Click();
    const Ref<Node> tick = btn->node->Find("box/choose");
    // The tick's active state is the choice itself, read back by OnBtnClearClick.
    tick->SetActive(!tick->IsActive());
}

void UIComputerPage::OnBtnCloseClick()
{
    Audio().PlayEFF("shubiaodianji");
    // Only the window is hidden: ticks stay set and show again when it is reopened.
    ashbinWindow->SetActive(false);
}

void UIComputerPage::OnBtnClearClick()
{
    Click();
    // One unticked file is enough to make this false. Each child of the list is asked, including
    // those hidden in an earlier round, whose ticks are not switched off when they go.
    bool isAllTicked = true;
    const Ref<Node> files = ashbinWindow->Find("files");
    for (const Ref<Node>& file : files->Children()) {
        if (file->Find("box/choose")->IsActive())
            file->SetActive(false);
        else
            isAllTicked = false;
    }
    // The list and the button make way for the animation, so clear cannot be pressed again before
    // OnCleared brings the button back.
    files->SetActive(false);
    btn_clear->node->SetActive(false);
    spine_ashbin->node->SetActive(true);
    const Ref<TrackEntry> entry = SpineHelper::PlayAnimation(spine_ashbin, 0, "lajiqingli", false);
    entry->onEvent.Add(this, [](const std::string&) { Audio().PlayEFF("huangdong"); });
    // The verdict is copied at the click, so it describes the files as they were then, not when
    // the animation ends.
    entry->onComplete.Add(this, [this, isAllTicked] { OnCleared(isAllTicked); });
}

void UIComputerPage::OnCleared(bool isAllTicked)
{
    Audio().PlayEFF("fanye");
    spine_ashbin->node->SetActive(false);
    ashbinWindow->Find("files")->SetActive(true);
    btn_clear->node->SetActive(true);
    if (!isAllTicked)
        return;
    // Hidden again at once on the winning path, so that no second clearing can start while the
    // window shrinks.
    btn_clear->node->SetActive(false);
    app_Ashbin->node->Get<Image>()->sprite = Resources().Load<Sprite>(emptiedBin);
    // The win hangs on this tween's completion: killing it on the way would leave the level unwon.
    ashbinWindow->ScaleTo(0, windowSeconds).OnComplete(this, [this] {
        ashbinWindow->SetActive(false);
        Win();
    });
}

void UIComputerPage::OnPointerClick(const PointerEvent& event)
{
    // `pressed` can be null, so it is tested before its name. A click on the computer itself makes
    // only the sound, without the vibration that Click adds.
    if (event.pressed && event.pressed->name == computer->name)
        Audio().PlayEFF("shubiaodianji");
}

} // namespace game
