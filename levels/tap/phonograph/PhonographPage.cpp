/*
 * The level runs in two stages, joined by the page's sliderOk flag. The knob's update sets the
 * flag once the knob has stayed in the lit zone long enough, and from then on turns the record.
 * Until then the arm's drag handlers and update return at once. Afterwards a drag turns the arm's
 * parent node, the trigger callbacks note whether the head is over the record, and the arm's
 * update picks silence, crackle or tune from these two and counts the playing time towards the
 * win.
 */
#include "levels/tap/phonograph/PhonographPage.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

/// The knob's travel in world x, and the lit zone on it.
constexpr float leftEnd = -5;
constexpr float rightEnd = 3.6f;
constexpr float litFrom = 0.1f;
constexpr float litTo = 0.4f;
constexpr float tunedSeconds = 0.5f;
/// Degrees that the record turns in each frame once tuned.
constexpr float recordStep = 0.8f;
/// The arm: degrees for each world unit that the finger goes sideways, its stops, and the angles that play.
constexpr float armTurn = 8;
constexpr float armLeast = -65;
constexpr float armMost = 25;
// Both ends are excluded. The window is 3 degrees wide, which at 8 degrees a unit is 0.375 units
// of finger travel.
constexpr float playsAbove = 8.5f;
constexpr float playsBelow = 11.5f;
constexpr float playedSeconds = 3;

bool IsPlaying(float angle)
{
    return angle > playsAbove && angle < playsBelow;
}

} // namespace

REGISTER_COMPONENT(PhonographPage);
REGISTER_COMPONENT(PhonographSliderController);
REGISTER_COMPONENT(BuoyController);

// The knob

void PhonographSliderController::Describe(Fields& fields)
{
    fields("curve", curve);
    fields("dark", dark);
    fields("bright", bright);
}

void PhonographSliderController::OnCreate()
{
    light = node->Parent()->Parent()->Find("light")->Get<Image>();
    page = node->GetAbove<PhonographPage>();
    record = page->node->Find("shadow/record");
}

void PhonographSliderController::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // Keeps the gap between knob and finger, so that the knob does not jump to the finger when the
    // drag starts.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
}

void PhonographSliderController::OnColliderDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused() || page->sliderOk)
        return;
    const float x = std::clamp(event.WorldPosition().x + posDelta.x, leftEnd, rightEnd);
    node->SetPosition(Vec3(x, node->Position().y, 0));
}

void PhonographSliderController::OnUpdate()
{
    if (page->sliderOk) {
        // A step for each frame, not for elapsed time: at 60 frames a second the record turns 48
        // degrees a second.
        record->SetAngle(record->Angle(Space::Local) + recordStep, Space::Local);
        return;
    }
    const float x = node->Position().x;
    ratio = std::clamp((x - leftEnd) / (rightEnd - leftEnd), 0.0f, 1.0f);
    // Half the width of the click window. A curve value of 0 gives 0.69 units and 0.2 gives 0.23;
    // from about 0.28 upwards the floor of 0.05 holds, without which the window would shrink to
    // nothing or turn inside out.
    const float d = std::max(2.3f * (0.3f - curve(ratio)), 0.05f);
    // The first frame only lays the window around the knob, so the level does not open with a
    // click.
    if (!minX || !maxX) {
        minX = x - d;
        maxX = x + d;
    }
    if (x > litFrom && x < litTo) {
        light->sprite = bright;
        timer += Time::Delta();
        if (timer > tunedSeconds)
            page->sliderOk = true;
    } else {
        light->sprite = dark;
        // Leaving the zone loses the time gathered, so sweeping across it again and again does not
        // tune the knob.
        timer = 0;
    }
    // The window keeps its width until the knob leaves it, then is laid anew around the knob. With
    // a half width of 0.23 set at x = 1, the next click comes past 1.23 or below 0.77. A jump
    // across several widths in one frame clicks once.
    if (x > *maxX || x < *minX) {
        minX = x - d;
        maxX = x + d;
        Audio().CheckEff("dianbao");
        Vibrate(10, 0, 0.7f, 0.5f);
    }
}

// The tone arm

void BuoyController::Describe(Fields& fields)
{
    fields("baseRotation", baseRotation);
}

void BuoyController::OnCreate()
{
    page = node->GetAbove<PhonographPage>();
    sgNoise = node->Find("noise")->Get<Skeleton>();
    sgNote1 = page->node->Find("note1")->Get<Skeleton>();
    sgNote2 = page->node->Find("note2")->Get<Skeleton>();
}

void BuoyController::OnStart()
{
    sgNote1->Play("1", true);
    sgNote2->Play("2", true)->loopStart = 0.3f;
    ShowNotes(false);
    Start("WaitCoroutine", WaitCoroutine());
}

Routine BuoyController::WaitCoroutine()
{
    while (!page->sliderOk)
        co_await NextFrame();
    sgNoise->Play("2", true);
}

Routine BuoyController::DelayCoroutine()
{
    // The tune plays on for two seconds after the win. The update no longer touches the sound by
    // then, so it has to be ended here.
    co_await Seconds(2);
    Audio().StopEFF("BGM5.1");
}

void BuoyController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused() || !page->sliderOk)
        return;
    startPos = event.WorldPosition();
    isFirst = true;
    Audio().StopEFF("shouyinjixunhuan");
}

void BuoyController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused() || !page->sliderOk || page->IsWin)
        return;
    // The swing is measured from the first drag event, not from where the drag began, so the arm
    // starts at its resting angle without a jerk.
    if (std::exchange(isFirst, false))
        startPos = event.WorldPosition();
    // From a base of 0, a finger 1.25 units to the right gives 10 degrees, inside the playing
    // window; 5 units would give 40 and is held at 25.
    tempRotation = {0, 0,
                    std::clamp(baseRotation.z + armTurn * (event.WorldPosition().x - startPos.x), armLeast, armMost)};
    node->Parent()->SetAngles(tempRotation, Space::Local);
}

void BuoyController::OnEndDrag(const PointerEvent&)
{
    if (IsGameLevelPaused() || !page->sliderOk)
        return;
    baseRotation = tempRotation;
    if (!IsPlaying(node->Parent()->Angle(Space::Local))) {
        Audio().CheckEff("shouyinjixunhuan");
        Audio().StopEFF("BGM5.1");
    }
}

void BuoyController::OnTriggerBegin(const Contact2D&)
{
    isEnter = true;
    sgNoise->node->SetActive(true);
}

void BuoyController::OnTriggerEnd(const Contact2D&)
{
    isEnter = false;
    sgNoise->node->SetActive(false);
}

void BuoyController::OnUpdate()
{
    if (page->IsWin || !page->sliderOk)
        return;
    if (!isEnter) {
        Audio().StopEFF("BGM5.1");
        Audio().StopEFF("shouyinjixunhuan");
        return;
    }
    const float h = node->Angle();
    // The crackle shrinks as the head's world angle nears 10: at 6 degrees the scale is 0.4, and
    // from 10 degrees away or more it is 1.
    sgNoise->node->SetScale(std::min(10.0f, std::abs(10 - h)) / 10);
    if (IsPlaying(node->Parent()->Angle(Space::Local))) {
        if (!isPlayMusic) {
            Audio().PlayEFF("BGM5.1");
            isPlayMusic = true;
        }
        Audio().StopEFF("shouyinjixunhuan");
        // A crackle still showing means that the arm has just come into the window, so the
        // two-second wait for the notes is started once and not in every frame.
        if (sgNoise->node->IsActive()) {
            node->KillTweens();
            node->Timer(2).OnComplete(this, [this] { ShowNotes(true); });
            sgNoise->node->SetActive(false);
        }
        timer += Time::Delta();
        if (timer > playedSeconds) {
            Start("DelayCoroutine", DelayCoroutine());
            page->Win();
        }
        return;
    }
    node->KillTweens();
    Audio().CheckEff("shouyinjixunhuan");
    if (std::exchange(isPlayMusic, false))
        Audio().StopEFF("BGM5.1");
    sgNoise->node->SetActive(true);
    ShowNotes(false);
    // An off-angle frame over the record loses the time played so far: 2.9 seconds and a slip
    // start again from zero.
    timer = 0;
    Audio().StopEFF("BGM5.1");
}

void BuoyController::OnDestroy()
{
    Stop("DelayCoroutine");
    Audio().StopEFF("BGM5.1");
    Audio().StopEFF("shouyinjixunhuan");
}

void BuoyController::ShowNotes(bool shown)
{
    sgNote1->node->SetActive(shown);
    sgNote2->node->SetActive(shown);
}

} // namespace game
