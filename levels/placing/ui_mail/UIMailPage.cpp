/*
 * Follows one press from down to up and lets it move the stamp only if it began there. A release
 * over the stamp's place locks out further input and glides the stamp in, and the win comes when
 * that glide ends. A release elsewhere gives the stamp back its tilt and size.
 */
#include "levels/placing/ui_mail/UIMailPage.h"

#include "toolkit/helpers/NamedAt.h"

namespace game {
namespace {

constexpr float heldScale = 1.2f;
constexpr float settleSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(UIMailPage);

void UIMailPage::OnCreate()
{
    stampNode = node->Find("stampNode");
    rect_stamp = node->Find("stamp");
    target = rect_stamp;
    shadow = rect_stamp->Find("shadow");
    shadow->SetActive(false);
    rotate = rect_stamp->Rotation();
}

void UIMailPage::OnPointerDown(const PointerEvent& event)
{
    // Cleared first, so a press refused below cannot inherit the permission of an earlier one.
    allowdrag = false;
    if (willWin || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    if (!NamedAt(event.position, {rect_stamp->name}))
        return;
    allowdrag = true;
    Audio().PlayEFF("tiezhi1");
    shadow->SetActive(true);
    rect_stamp->SetScale(heldScale);
    rect_stamp->SetRotation(Quat(1, 0, 0, 0));
}

void UIMailPage::OnBeginDrag(const PointerEvent& event)
{
    if (!willWin && allowdrag && !IsGameLevelPaused())
        DragCheckComponent::OnBeginDrag(event);
}

void UIMailPage::OnDrag(const PointerEvent& event)
{
    if (!willWin && !IsWin && allowdrag && !IsGameLevelPaused())
        DragCheckComponent::OnDrag(event);
}

void UIMailPage::OnPointerUp(const PointerEvent& event)
{
    if (willWin || !allowdrag || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    shadow->SetActive(false);
    Audio().PlayEFF("tiezhi2");
    // The finger's position decides, not the stamp's middle.
    if (!NamedAt(event.position, {"stampNode"})) {
        rect_stamp->SetRotation(rotate);
        rect_stamp->SetScale(1);
        return;
    }
    // Set before the half-second glide, so a new press cannot pick the stamp up again before Win
    // runs.
    willWin = true;
    rect_stamp->ScaleTo(1, settleSeconds);
    Vibrate(0, 0, 1, 1);
    rect_stamp->MoveTo(stampNode->Position(), settleSeconds).OnComplete(this, [this] { Win(); });
}

} // namespace game
