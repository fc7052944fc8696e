/*
 * Carries one node through a press, move and release cycle that the page receives as a whole. The
 * press tests what lies under the pointer and swaps the ringing node for the plain one, the moves
 * place that node, and the release either starts the glide to WinArea or leaves it lying. All
 * three handlers give up at once when the level is won or canDrag is cleared.
 */
#include "levels/placing/ui_phone_down/UIPhoneDownPage.h"

#include "engine/core/Screen.h"
#include "toolkit/drag/Reach.h"
#include "toolkit/helpers/NamedAt.h"

namespace game {
namespace {

constexpr float liftedScale = 1.1f;
constexpr float laySeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(UIPhoneDownPage);

void UIPhoneDownPage::OnCreate()
{
    spine_phone = node->Find("spine_phone");
    phone = node->Find("phone");
    shadow = node->Find("shadow");
}

void UIPhoneDownPage::OnBeginDrag(const PointerEvent& event)
{
    if (IsWin || !canDrag || IsGameLevelPaused())
        return;
    if (!NamedAt(event.position, {"spine_phone", "phone"}))
        return;
    posDelta = Vec2(phone->Position()) - event.WorldPosition();
    IsDrag = true;
    spine_phone->SetActive(false);
    shadow->SetActive(false);
    phone->SetActive(true);
    phone->SetScale(liftedScale);
    Audio().PlayEFF("zhongwunaqi");
}

void UIPhoneDownPage::OnDrag(const PointerEvent& event)
{
    if (IsWin || !canDrag || IsGameLevelPaused() || !IsDrag)
        return;
    phone->SetPosition(event.WorldPosition() + posDelta);
    // Wholly on the screen, and where a finger can take it again.
    const Vec2 half = Screen::size * 0.5f - phone->Size() * 0.5f;
    // The centre may stray from the middle by half the screen less half the phone: on a screen
    // 1000 wide, a phone 200 wide keeps its x between -400 and 400.
    const Vec2 kept = glm::clamp(phone->AnchoredPosition(), -half, half);
    phone->SetAnchoredPosition(Reach::Nearest(phone, kept, Space::Anchored));
    phone->SetZ(0, Space::Anchored);
}

void UIPhoneDownPage::OnEndDrag(const PointerEvent& event)
{
    if (IsWin || !canDrag)
        return;
    // Comes before the test for the tray, so a phone put down elsewhere also returns to its normal
    // size.
    phone->SetScale(1);
    const Ref<Node> place = NamedAt(event.position, {"WinArea"});
    if (!IsDrag || !place)
        return;
    // Cleared before the glide starts, so a new drag cannot pull the phone away during that half
    // second; the win waits for the glide to end.
    canDrag = false;
    Audio().PlayEFF("zhongwufangxia");
    Vibrate(15, 0, 0.8f, 0.3f);
    phone->MoveTo(place->Position(), laySeconds).OnComplete(this, [this] { Win(); });
}

} // namespace game
