/*
 * Turns clock hands in twelve steps and counts those that stand right. While dragged, a hand
 * follows the finger and is cut back to an hour mark; it is judged only on release, in OnEndDrag.
 * There isOk remembers whether the hand is already in the page's shared checkCount, so it adds or
 * takes away at most one. The page's OnUpdate watches that count and wins at eight.
 */
#include "levels/tap/clocks/UIClocksPage.h"

#include <cmath>

#include "toolkit/rotators/Pointing.h"

namespace game {
namespace {

constexpr int steps = 12;
constexpr float stepDegrees = 30;
constexpr int handsToSet = 8;
/// Counter-clockwise from twelve: an hour hand on seven.
constexpr float hourRight = 150;
constexpr float within = 1;

/// The hand's angle from 0 to 360.
float HandAngle(const Node& hand)
{
    const float angle = std::fmod(hand.Angle(Space::Local), 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

bool Near(float angle, float mark)
{
    return std::abs(angle - mark) <= within;
}

} // namespace

REGISTER_COMPONENT(UIClocksPage);
REGISTER_COMPONENT(Pointer_ClockController);

void UIClocksPage::OnCreate()
{
    sg = node->Find("clock5")->Get<Skeleton>();
    sg->Play("idle", true);
    sg->onEvent.Add(this, [](const std::string&) {
        // Stopped first, so that a new ring replaces the one still sounding.
        Audio().StopEFF("qiejiao");
        Audio().PlayEFF("qiejiao");
    });
}

void UIClocksPage::OnUpdate()
{
    if (!IsWin && checkCount == handsToSet)
        Win();
}

void UIClocksPage::PlayAnim()
{
    sg->Play("Cry");
    sg->Queue("idle", true);
}

void Pointer_ClockController::OnCreate()
{
    page = node->GetAbove<UIClocksPage>();
    target = node;
    lastAngle = HandAngle(*target);
    // A hand at 150 starts on step (360 - 150) / 30 = 7; one at 0 gives 12, which the remainder
    // turns into 0.
    lastnum = static_cast<int>(std::lround((360 - lastAngle) / stepDegrees)) % steps;
}

void Pointer_ClockController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    PointUpAxis(*target, event.position);
    // Clockwise from twelve, cut to the hour mark at or before it.
    const float clockwise = 360 - HandAngle(*target);
    // At angle 200 the finger is 160 clockwise, which cuts to step 5, so the hand shows 150
    // clockwise.
    const int n = static_cast<int>(clockwise) / static_cast<int>(stepDegrees);
    if (n != lastnum) {
        lastnum = n;
        Audio().CheckEff("shoubiaozhizhen");
        Vibrate(15, 0, 0.8f, 0.6f);
    }
    // Needed on every drag event, even on the same step, because PointUpAxis has just turned the
    // hand freely to the finger.
    target->SetAngle(-stepDegrees * static_cast<float>(lastnum), Space::Local);
}

void Pointer_ClockController::OnEndDrag(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    const float angle = HandAngle(*target);
    // A drag that ends where the hand last rested changes neither the count nor the alarm clock.
    const bool isMoved = std::abs(DeltaAngle(lastAngle, angle)) > 0.01f;
    lastAngle = angle;
    if (page->IsWin || !isMoved)
        return;
    if (StandsRight(angle)) {
        // A minute hand moved from twelve to six is right both times: it rings again but is
        // counted once.
        if (!isOk) {
            isOk = true;
            page->checkCount += 1;
        }
        page->PlayAnim();
    } else if (isOk) {
        isOk = false;
        page->checkCount -= 1;
    }
}

bool Pointer_ClockController::StandsRight(float angle) const
{
    if (node->name == "hour")
        return Near(angle, hourRight);
    // Just short of a full turn, such as 359.5, is twelve as well, hence the test against 360.
    return Near(angle, 0) || Near(angle, 180) || Near(angle, 360);
}

} // namespace game
