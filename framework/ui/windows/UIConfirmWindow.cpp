/*
 * Shows a question on a card that grows in and shrinks away over a dimmed screen. The text is set
 * before the window is entered, and its buttons work only once the card has opened. A press sends
 * its answer and starts the closing animation, whose end closes the window through the UI system.
 */
#include "framework/ui/windows/UIConfirmWindow.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "framework/audio/IAudioSystem.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/IUISystem.h"

namespace VaskFramework {
namespace {

constexpr Color dimmed{0, 0, 0, 0.45f};
constexpr float dimSeconds = 0.1f;
constexpr float showSeconds = 0.25f;
constexpr float hideSeconds = 0.15f;

} // namespace

REGISTER_COMPONENT(UIConfirmWindow);

void UIConfirmWindow::OnCreate()
{
    node->Get<Image>()->ColorTo(dimmed, dimSeconds).Unscaled();
    Audio().PlayEFF("Card_04");

    node->Get<Button>("bg/BtnEnter")->onClick.Add(this, [this] { Hide("Button_08", OnConfirmEnter); });
    node->Get<Button>("bg/BtnCancle")->onClick.Add(this, [this] { Hide("Button_04", OnConfirmCancle); });
}

void UIConfirmWindow::SetInfo(const std::string& info)
{
    node->Get<LocalizationComponent>("bg/Content")->SetLocalization(info);
}

void UIConfirmWindow::OnEnter()
{
    // Off until the card has its full size; a press before that would start the closing animation
    // against the opening one.
    SetInteractable(false);
    const Ref<Node> card = node->Find("bg");
    card->SetScale(0);
    card->ScaleTo(1, showSeconds).SetEase(Ease::OutBack).Unscaled().OnComplete(this, [this] { EnableSelf(); });
}

void UIConfirmWindow::Hide(std::string_view sound, const Signal<>& answer)
{
    // Off before the answer goes out, so a second press cannot answer again while the card
    // shrinks.
    SetInteractable(false);
    // Listeners run at once, not after the closing animation.
    answer();
    Audio().CheckEff(sound);
    node->Find("bg")->ScaleTo(0, hideSeconds).SetEase(Ease::InBack).Unscaled().OnComplete(this, [this] {
        DestorySelf();
    });
    // The fade takes 0.1 s and the card 0.15 s, so closing at the card's end does not cut the fade
    // short.
    node->Get<Image>()->ColorTo(dimmed.WithAlpha(0), dimSeconds).Unscaled();
}

void UIConfirmWindow::SetInteractable(bool interactable)
{
    node->GetOrAdd<Group>()->interactable = interactable;
}

void UIConfirmWindow::DestorySelf()
{
    // Goes through the system, so its record of the window is cleared as well as the node
    // destroyed.
    UI().CloseCurrentTempPanel();
}

} // namespace VaskFramework
