/*
 * Closes a circuit out of four conditions: battery, lever, left pad and right pad. Each has its
 * own flag on the page, and each change towards closed calls CheckWin, so the player may meet them
 * in any order. The page itself takes the lever's drags and the pads' enter and exit callbacks,
 * while the battery is a separate component that reports once through SetBattery. The pads must be
 * held at the same moment; the battery and a shut lever stay as they are left.
 */
#include "levels/tap/circuit/UICircuitPage.h"

#include "engine/render/Camera.h"
#include "engine/ui/Picking.h"
#include "toolkit/widgets/UIButton.h"

namespace game {
namespace {

const std::string buzz = "dianliucuowu";
/// The lever stays between open and shut, and a release this close to shut closes it.
constexpr float leverOpen = -45;
constexpr float leverShut = 0;
constexpr float closesWithin = 8;
constexpr float turnSeconds = 0.2f;
constexpr int seatedOrder = 180;

} // namespace

REGISTER_COMPONENT(UICircuitPage);
REGISTER_COMPONENT(BatteryController);

// The page

void UICircuitPage::OnCreate()
{
    lamp1 = node->Find("up/lamp1");
    lamp2 = node->Find("up/lamp2");
    target = node->Find("up/switch");
    Left = node->Get<UIButton>("down/left");
    Right = node->Get<UIButton>("down/right");
    Left->OnPointerEnterButton.Add(this, [this] { SetPad(isleft, isright, true); });
    Left->OnPointerExitButton.Add(this, [this] { SetPad(isleft, isright, false); });
    Right->OnPointerEnterButton.Add(this, [this] { SetPad(isright, isleft, true); });
    Right->OnPointerExitButton.Add(this, [this] { SetPad(isright, isleft, false); });
}

void UICircuitPage::OnExit()
{
    // Leaving with a finger still on a pad would otherwise let the buzz run on.
    Audio().StopAMB(buzz);
}

void UICircuitPage::SetPad(bool& pad, bool other, bool held)
{
    if (held) {
        pad = true;
        // The first pad held starts the buzz and the last one left stops it: with both held,
        // lifting the left finger changes nothing to hear until the right one goes too.
        if (!other)
            Audio().PlayAMB(buzz);
        CheckWin();
        return;
    }
    if (!other)
        Audio().StopAMB(buzz);
    pad = false;
}

void UICircuitPage::SetBattery()
{
    isBattery = true;
    CheckWin();
}

float UICircuitPage::LeverAngle() const
{
    const float angle = target->Angle(Space::Local);
    // An open lever may read as 315, which becomes -45, so that the limits and the closing test
    // work on one unbroken range up to 0.
    return angle > 180 ? angle - 360 : angle;
}

void UICircuitPage::OnBeginDrag(const PointerEvent& event)
{
    allowDrag = false;
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name == "dragArea") {
            // The page receives drags from anywhere on it, so the lever follows only those that
            // begin over its dragArea.
            allowDrag = true;
            Audio().PlayEFF("bihekaiguan");
            break;
        }
}

void UICircuitPage::OnDrag(const PointerEvent& event)
{
    if (!allowDrag)
        return;
    const Quat before = target->Rotation();
    const Vec2 hinge = Camera::Main()->WorldToScreen(target->Position());
    const Vec2 toFinger = event.position - hinge;
    // Almost on the hinge the direction means nothing, and a zero vector cannot be normalized.
    if (Length(toFinger) < 1)
        return;
    // A finger straight below the hinge gives (0, -1) and so angle 0, shut; one equally far left
    // and down gives -45, the open limit.
    const Vec2 way = Normalized(toFinger);
    // The blade hangs from its hinge towards the finger: its up points away from it.
    target->SetAngle(Degrees(std::atan2(way.x, -way.y)));
    const float angle = LeverAngle();
    // The turn is made first and then measured in local space. Outside -45 to 0 it is undone, so
    // the lever rests at its last allowed angle instead of jumping to the limit.
    if (angle < leverOpen || angle > leverShut)
        target->SetRotation(before);
}

void UICircuitPage::OnEndDrag(const PointerEvent&)
{
    // Let go at -6 the lever swings shut; at -8 it stays where it is and counts as open. The
    // switch counts at once, before the swing ends.
    if (std::abs(LeverAngle()) < closesWithin) {
        target->RotateTo(leverShut, turnSeconds, Space::Local);
        isSwitch = true;
        CheckWin();
    } else {
        isSwitch = false;
    }
}

void UICircuitPage::CheckWin()
{
    // Pads and lever go on calling this after the win, so IsWin keeps the lamp and Win from
    // running twice.
    if (IsWin || !isBattery || !isSwitch || !isleft || !isright)
        return;
    Audio().PlayEFF("dengpaoliang");
    lamp1->SetActive(false);
    lamp2->SetActive(true);
    lamp2->SetScale(0.9f);
    lamp2->ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
    Win();
}

// The battery

void BatteryController::OnCreate()
{
    page = node->GetAbove<UICircuitPage>();
    defaultQua = node->Angles();
    uidepth = UIDepth::Of(node);
    target = node;
}

void BatteryController::OnBeginDrag(const PointerEvent& event)
{
    if (isSeated || IsGameLevelPaused())
        return;
    DragComponent::OnBeginDrag(event);
    node->RotateTo(0.f, turnSeconds);
    Audio().PlayEFF("touzi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void BatteryController::OnDrag(const PointerEvent& event)
{
    if (!isSeated)
        DragComponent::OnDrag(event);
}

void BatteryController::OnEndDrag(const PointerEvent& event)
{
    if (isSeated || IsGameLevelPaused())
        return;
    DragComponent::OnEndDrag(event);
    Vibrate(15, 0, 0.8f, 0.4f);
    // The finger, not the battery's own middle, has to be over the holder.
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name == "batteryNode") {
            // Once home it is held fast: a battery pulled out again would no longer light the lamp.
            isSeated = true;
            uidepth->SetOrder(SortingLayer::GameUI, seatedOrder);
            node->MoveTo(graphic->node->Position(), turnSeconds);
            page->SetBattery();
            Audio().PlayEFF("chatou");
            return;
        }
    // Reached only when no holder lay under the finger: this undoes the straightening from
    // OnBeginDrag.
    node->RotateTo(defaultQua, turnSeconds);
}

} // namespace game
