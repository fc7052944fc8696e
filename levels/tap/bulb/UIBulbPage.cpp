/*
 * Runs a loose bulb and its switch as a small state machine over isOn, isOk and isplaying. A drag
 * begun on the bulb with the switch off starts the screwing animation frozen; rightward movement
 * lets it run, and an update without any freezes it again. When the animation completes, the bulb
 * counts as in, and switching it on wins. Until then a started screwing blocks the switch, and a
 * switch that is on blocks the screwing.
 */
#include "levels/tap/bulb/UIBulbPage.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

const std::string buzz = "dengpaozz";
const std::string screwing = "xuanzhuan";

} // namespace

REGISTER_COMPONENT(UIBulbPage);

void UIBulbPage::OnCreate()
{
    spine_bulb = node->Get<Skeleton>("spine_bulb");
    btn_switch = node->Get<Button>("switchBox/btn_switch");
    sprite_on = Resources().Load<Sprite>("atles/ui/page/check/bulbPage/img_bulbpage_on");
    sprite_off = Resources().Load<Sprite>("atles/ui/page/check/bulbPage/img_bulbpage_off");
    btn_switch->onClick.Add(this, [this] { OnBtnSwitch(); });
}

void UIBulbPage::OnExit()
{
    // The buzz would otherwise go on when the page is left with a loose bulb switched on.
    Audio().StopAMB(buzz);
}

Ref<TrackEntry> UIBulbPage::Screwing() const
{
    const Ref<TrackEntry> entry = spine_bulb->Current();
    return entry && entry->Name() == screwing ? entry : Ref<TrackEntry>();
}

void UIBulbPage::SetScrewSpeed(float speed)
{
    // Only the screwing follows the finger; the bulb's rocking and flicker run on by themselves.
    if (const Ref<TrackEntry> entry = Screwing())
        entry->timeScale = speed;
}

void UIBulbPage::Rattle()
{
    // Clears a rattle still under way and the tilt it left, so that repeated ones do not add up.
    spine_bulb->node->KillTweens();
    spine_bulb->node->SetAngle(0, Space::Local);
    spine_bulb->node->ShakeRotation(1, {.strength = Vec3(0, 0, 1), .vibrato = 10, .randomness = 90});
    Audio().PlayEFF("dengpaohuang");
}

void UIBulbPage::OnBtnSwitch()
{
    if (IsWin)
        return;
    if (isplaying) {
        Rattle();
        return;
    }
    isOn = !isOn;
    btn_switch->node->Get<Image>()->sprite = isOn ? sprite_on : sprite_off;
    // For a loose bulb, on gives shan and off gives an_xuanzhuan; once it is in, on gives liang
    // and off gives an.
    const char* look = isOn ? (isOk ? "liang" : "shan") : (isOk ? "an" : "an_xuanzhuan");
    spine_bulb->Play(look, true);
    Audio().PlayEFF("kaiguan01");
    if (isOn && !isOk)
        Audio().PlayAMB(buzz);
    else
        Audio().StopAMB(buzz);
    if (isOk && isOn)
        Win();
}

void UIBulbPage::OnUpdate()
{
    if (Input::WasPressed())
        downPos = Input::Position();
    // One update uses up the flag; the next one without a new rightward move freezes the screwing.
    if (isMoving)
        isMoving = false;
    else
        SetScrewSpeed(0);
}

void UIBulbPage::OnPhysicsStep()
{
    const Ref<TrackEntry> entry = Screwing();
    if (!isOk && entry && entry->timeScale >= 1)
        Vibrate(15, 0, 1, 0.1f);
}

void UIBulbPage::OnBeginDrag(const PointerEvent& event)
{
    if (isOk || IsWin)
        return;
    if (isOn) {
        Rattle();
        return;
    }
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name == "spine_bulb") {
            allowDrag = true;
            lastPos = event.position;
            // On a later grip this returns early because isplaying is still set, so the screwing
            // goes on from where it stopped.
            PlayAnimation(0, screwing, false);
            SetScrewSpeed(0);
            if (event.position.x > downPos.x || event.position.y > downPos.y)
                Audio().PlayEFF("ningdengpao");
            return;
        }
    allowDrag = false;
}

void UIBulbPage::OnDrag(const PointerEvent& event)
{
    if (isOk || !allowDrag)
        return;
    if (event.position.x > lastPos.x) {
        isMoving = true;
        SetScrewSpeed(1);
    }
    // Updated on leftward moves too: after going from 300 back to 200, a move to 210 already turns
    // the bulb.
    lastPos = event.position;
}

void UIBulbPage::OnEndDrag(const PointerEvent&)
{
    if (!isOk && allowDrag)
        SetScrewSpeed(0);
}

void UIBulbPage::PlayAnimation(int index, const std::string& name, bool loop)
{
    if (isOk || isplaying)
        return;
    isplaying = true;
    const Ref<TrackEntry> entry = SpineHelper::PlayAnimation(spine_bulb, index, name, loop);
    entry->onComplete.Add(this, [this] {
        Audio().PlayEFF("chatou");
        isplaying = false;
        isOk = true;
        if (isOn)
            Win();
    });
}

} // namespace game
