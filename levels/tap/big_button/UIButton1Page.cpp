#include "levels/tap/big_button/UIButton1Page.h"

#include <algorithm>

#include "engine/ui/Picking.h"

namespace game {
namespace {

/// How far past the button's top the hand must press before it holds it down at all: the button's travel is its height
/// less this.
constexpr float untravelled = 100;
/// A click is heard each time the depth crosses a multiple of this.
constexpr float stepDepth = 20;
constexpr float settleSeconds = 0.1f;
/// How far above its rest the hand may be lifted.
constexpr float liftAbove = 250;

} // namespace

REGISTER_COMPONENT(UIButton1Page);

void UIButton1Page::OnCreate()
{
    land = node->Find("land");
    finger = node->Find("finger");
    button = land->Find("button");
    defaultBtnAnchorPos = button->AnchoredPosition();
}

void UIButton1Page::OnStart()
{
    finger->SetParent(land);
    const Vec3 onScreen = finger->Position();
    finger->SetAnchors({0.5f, 0}, {0.5f, 0});
    finger->SetPosition(onScreen);
    fingerTop = finger->AnchoredPosition().y + liftAbove;
    isAnimationEnd = true;
}

void UIButton1Page::OnBeginDrag(const PointerEvent& event)
{
    if (!isAnimationEnd || IsGameLevelPaused())
        return;
    allowDrag = false;
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name == "finger") {
            allowDrag = true;
            offset = finger->AnchoredPosition() - event.position;
            break;
        }
}

void UIButton1Page::OnDrag(const PointerEvent& event)
{
    if (IsWin || !isAnimationEnd || IsGameLevelPaused() || !allowDrag)
        return;
    const Vec2 p = finger->AnchoredPosition();
    finger->SetAnchoredPosition({p.x, std::min(event.position.y + offset.y, fingerTop)});
    const float h = button->Size().y;
    const float d = (finger->AnchoredPosition().y - finger->Size().y / 2) - (defaultBtnAnchorPos.y + h / 2);
    if (d < 0 && d > untravelled - h) {
        isDown = true;
        button->SetAnchoredPosition({defaultBtnAnchorPos.x, defaultBtnAnchorPos.y + d});
        const int step = static_cast<int>(d / stepDepth);
        if (step != lastHeight) {
            Audio().CheckEff("chuanglianda", 1, 1);
            Vibrate(15, 0, 1, 0.5f);
            lastHeight = step;
        }
    } else if (d < untravelled - h) {
        isDown = true;
        finger->SetAnchoredPosition(p);
        PushHome();
    } else if (isDown) {
        isDown = false;
        button->MoveTo(defaultBtnAnchorPos, settleSeconds, Space::Anchored);
    }
}

void UIButton1Page::PushHome()
{
    Audio().PlayEFF("anjianman");
    finger->MoveYTo(land->Find("fingerPos")->Position().y, settleSeconds);
    button->MoveYTo(land->Find("buttonPos")->Position().y, settleSeconds);
    Win();
}

} // namespace game
