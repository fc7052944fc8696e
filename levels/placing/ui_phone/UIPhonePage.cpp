/*
 * Runs a timer that blinks an empty battery until the plug reaches its trigger area, then fills
 * the battery and wins. The plug's contact calls ReadyWin, which turns the same timer from alarm
 * to charging by setting isWin and changing waittime; hasWin stops it when the charge is complete.
 */
#include "levels/placing/ui_phone/UIPhonePage.h"

namespace game {
namespace {

const std::string greenFill = "atles/ui/page/check/phonePage/img_phonepage_greenfill";
constexpr float chargeTick = 0.05f;
constexpr float full = 100;

} // namespace

REGISTER_COMPONENT(UIPhonePage);
REGISTER_COMPONENT(PhoneLineController);

void UIPhonePage::OnCreate()
{
    phone_collider2d = node->Find("phone/phone")->Get<Collider2D>();
    electricity = node->Find("phone/screen/electricity")->Get<Slider>();
    img_Fill = electricity->node->Find("Fill Area/Fill")->Get<Image>();
}

void UIPhonePage::OnEnable()
{
    phone_collider2d->SetEnabled(true);
}

void UIPhonePage::OnUpdate()
{
    if (hasWin)
        return;
    time += Time::Delta();
    if (time > waittime) {
        // Starts again from zero and drops any excess, so one frame gives at most one tick.
        time = 0;
        Tick();
    }
}

void UIPhonePage::Tick()
{
    if (!isWin) {
        // The empty battery blinks with the alarm.
        Audio().PlayEFF("tingdianjingbao");
        img_Fill->node->SetActive(!img_Fill->node->IsActive());
        return;
    }
    // Tested before the step up: at 99 a tick brings the value to 100, and the win comes on the
    // tick after. A charge from 0 thus takes about 5 seconds or more.
    if (electricity->Value() >= full) {
        Audio().PlayEFF("wanchengdingling");
        Audio().StopAMB("chongdian");
        hasWin = true;
        Win();
    }
    electricity->SetValue(electricity->Value() + 1);
}

void UIPhonePage::ReadyWin()
{
    Vibrate(15, 0, 1, 1);
    isWin = true;
    waittime = chargeTick;
    // The blinking may have left the fill hidden.
    img_Fill->node->SetActive(true);
    img_Fill->sprite = Resources().Load<Sprite>(greenFill);
    Audio().PlayAMB("chongdian");
}

void UIPhonePage::OnExit()
{
    // A phone left while charging stops humming.
    Audio().StopAMB("chongdian");
    UILevel::OnExit();
}

void PhoneLineController::OnCreate()
{
    target = node;
    page = node->GetAbove<UIPhonePage>();
}

void PhoneLineController::OnBeginDrag(const PointerEvent& event)
{
    if (IsOk || IsGameLevelPaused())
        return;
    IsDrag = true;
    lastPos = event.WorldPosition();
    // The plug's distance from the finger at the grab, handed to Lead with each move.
    offset = Vec2(node->Position()) - lastPos;
}

void PhoneLineController::OnDrag(const PointerEvent& event)
{
    if (IsOk || IsGameLevelPaused())
        return;
    Lead(event.WorldPosition(), offset);
}

void PhoneLineController::OnEndDrag(const PointerEvent&)
{
    if (IsOk || IsGameLevelPaused())
        return;
    IsDrag = false;
}

void PhoneLineController::OnCollisionBegin(const Contact2D&)
{
    if (!IsOk)
        Audio().PlayEFF("chatoupengzhuang");
}

void PhoneLineController::OnTriggerBegin(const Contact2D& other)
{
    if (IsOk || other.node->name != "TriggerArea")
        return;
    // Set before charging starts, it makes later contacts return early, so this plug calls
    // ReadyWin only once; from here on its drags are ignored too.
    IsOk = true;
    Plugins().ShakeScreen(page->node, 0.5f, 1, 10);
    page->ReadyWin();
}

} // namespace game
