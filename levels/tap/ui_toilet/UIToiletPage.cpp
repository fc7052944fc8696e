/*
 * Counts how long the button is held and, past waittime, starts the flush that ends in Win. A
 * press on the button sets btnDown, which lets OnUpdate count, turn the water and vibrate, while
 * VibrateRate shortens the gap between vibrations. A release stops all this, but once willWin is
 * set the tweens begun in WillWin run on to their end.
 */
#include "levels/tap/ui_toilet/UIToiletPage.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float speedUpFor = 1.5f;
constexpr float slowestVibration = 0.5f;
constexpr float flushTurns = 1800;

} // namespace

REGISTER_COMPONENT(UIToiletPage);

void UIToiletPage::Describe(Fields& fields)
{
    fields("downSpr", downSpr);
}

void UIToiletPage::OnCreate()
{
    img_btn = node->Find("botton")->Get<Image>();
    water = node->Find("mask/water");
    target = node->Find("target");
    normalSpr = img_btn->sprite;
}

void UIToiletPage::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // Each press counts from zero, so short holds don't add up.
    currenttime = 0;
    rotatespeed = 1;
    if (!img_btn->Contains(ScreenToLocal(img_btn->node, event.position)))
        return;
    Audio().PlayAMB("chongshuixunhuan");
    btnDown = true;
    Start("VibrateRate", VibrateRate());
    img_btn->sprite = downSpr;
    water->ScaleTo(1.1f, 1);
    target->ShakeRotation(waittime, {.strength = Vec3(10), .vibrato = 20, .randomness = 90, .fadeOut = true});
}

void UIToiletPage::OnPointerUp(const PointerEvent&)
{
    Stop("VibrateRate");
    btnDown = false;
    img_btn->sprite = normalSpr;
    // Once the flush has begun, these are the tweens that take the target down, so they are left
    // to run.
    if (!willWin)
        target->KillTweens();
    Audio().StopAMB("chongshuixunhuan");
}

Routine UIToiletPage::VibrateRate()
{
    maxTime = slowestVibration;
    for (float t = 0; t < speedUpFor; t += Time::Delta()) {
        // Halfway, at 0.75 s, the gap is 0.25 s; after the loop maxTime keeps its last value,
        // close to zero.
        maxTime = slowestVibration * (1 - t / speedUpFor);
        co_await NextFrame();
    }
}

void UIToiletPage::OnUpdate()
{
    if (IsGameLevelPaused() || !btnDown || willWin)
        return;
    currenttime += Time::Delta();
    // With the default values the speed starts at 5 and is at about 8 when waittime is reached.
    rotatespeed = std::clamp(currenttime + minspeed, minspeed, maxspeed);
    water->SetAngle(water->Angle(Space::Local) + rotatespeed, Space::Local);
    if (currenttime > waittime)
        WillWin();
    timer += Time::Delta();
    if (timer > maxTime) {
        Vibrate(17, 0, 1, 0.5f);
        timer = 0;
    }
}

void UIToiletPage::WillWin()
{
    if (willWin)
        return;
    Audio().PlayEFF("shuichongzou");
    willWin = true;
    target->KillTweens();
    target->SpinTo(flushTurns, 1, Space::Local);
    target->MoveTo(water->Position(), 1);
    target->ScaleTo(0, 1);
    water->KillTweens();
    water->ScaleTo(0.64f, 1);
    water->SpinTo(flushTurns, 1, Space::Local).OnComplete(this, [this] {
        water->ScaleTo(1, 1);
        Win();
    });
}

} // namespace game
