/*
 * Runs a level where a dragged roller collects hairs by trigger contact and a tapped cat moves
 * between three spots, uncovering hairs as it goes. A caught hair loses its collider and moves
 * from the page's own children to the drum, and the page wins once no direct child has a name
 * starting with "Hair". Drag steps shift the stuck hairs along the drum, and the physics step
 * wraps them at its ends. The cat affects the roller only by switching hair colliders on and off.
 */
#include "levels/wipe/clear_cat_hair/ClearCatHairPage.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Units that a stuck hair travels round the drum for each drag step.
constexpr float rollStep = 7;
/// A hair wrapped round the drum comes back this far inside its other edge.
constexpr float wrapInset = 10;
/// The finger moved, for the rolling sound.
constexpr float leastMove = 3;
constexpr float rollSoundSeconds = 0.2f;
constexpr float runSeconds = 0.5f;
constexpr float breatheIn = 1.05f, breatheInSeconds = 1.5f, breathePause = 0.3f, breatheOutSeconds = 1;

// The cat's lists can name hairs whose colliders the roller has since destroyed, so each reference
// is tested before use.
void SwitchAll(const std::vector<Ref<Collider2D>>& colliders, bool enabled)
{
    for (const Ref<Collider2D>& collider : colliders)
        if (collider)
            collider->SetEnabled(enabled);
}

} // namespace

REGISTER_COMPONENT(ClearCatHairPage);
REGISTER_COMPONENT(ClearCatHairBrushController);
REGISTER_COMPONENT(ClearCatHairCatController);

// The page

void ClearCatHairPage::CheckWin()
{
    // Only direct children are searched. A hair on the drum keeps its name but sits deeper in the
    // tree, so it no longer holds up the win.
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Hair"))
            return;
    Win();
}

// The roller

void ClearCatHairBrushController::OnCreate()
{
    page = node->GetAbove<ClearCatHairPage>();
    rt = node;
    contentRt = node->Find("Roller/Content");
}

void ClearCatHairBrushController::OnStart()
{
    Start(RollSound());
}

Routine ClearCatHairBrushController::RollSound()
{
    for (;;) {
        // The flag is polled every 0.2 seconds, so a burst of drag steps cannot stack up sounds.
        if (isMoved)
            Audio().PlayEFF("gun" + std::to_string(Random::Int(1, 5)));
        co_await Seconds(rollSoundSeconds);
    }
}

void ClearCatHairBrushController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    posDelta = rt->AnchoredPosition() - event.position;
    lastPos = event.position;
}

void ClearCatHairBrushController::OnDrag(const PointerEvent& event)
{
    if (!isDown || IsGameLevelPaused())
        return;
    rt->SetAnchoredPosition(Reach::Nearest(rt, event.position + posDelta, Space::Anchored));
    // Only the direction counts, not the distance: a rise of 2 or of 50 shifts the hairs by 7, and
    // a step without a rise shifts them by -7.
    const float roll = event.position.y > lastPos.y ? rollStep : -rollStep;
    for (const Ref<Node>& hair : hairs)
        hair->SetAnchoredPosition(hair->AnchoredPosition() + Vec2(0, roll));
    isMoved = Distance(lastPos, event.position) > leastMove;
    lastPos = event.position;
}

void ClearCatHairBrushController::OnPointerUp(const PointerEvent&)
{
    isDown = false;
    isMoved = false;
}

void ClearCatHairBrushController::OnPhysicsStep()
{
    // With a drum 200 high, half is 100 and a hair at 104 reappears at -90. The inset is larger
    // than one roll step, so a single step back, to -97, does not wrap it again.
    const float half = contentRt->Size().y / 2;
    for (const Ref<Node>& hair : hairs) {
        const Vec2 at = hair->AnchoredPosition();
        if (at.y > half)
            hair->SetAnchoredPosition({at.x, -half + wrapInset});
        else if (at.y < -half)
            hair->SetAnchoredPosition({at.x, half - wrapInset});
    }
}

void ClearCatHairBrushController::OnTriggerBegin(const Contact2D& contact)
{
    const Ref<Node> hair = contact.node;
    if (!hair->name.starts_with("Hair"))
        return;
    // The collider goes first, so that a hair on the drum raises no new contact and is not added
    // to the list twice.
    contact.collider->Destroy();
    hair->SetParent(contentRt);
    hairs.push_back(hair);
    hair->SetAnchoredPosition({hair->AnchoredPosition().x, -contentRt->Size().y / 2});
    // This must follow the change of parent, or the hair just caught would still count as lying on
    // the rug.
    page->CheckWin();
    Vibrate(15, 0, Random::Float(0.5f, 1), Random::Float(0.5f, 1));
    Audio().PlayEFF("zhanmao0" + std::to_string(Random::Int(1, 4)), Random::Float(0.8f, 1.2f), 1);
}

// The cat

void ClearCatHairCatController::Describe(Fields& fields)
{
    Controller::Describe(fields);
    fields("targetPosions", targetPosions);
    fields("maskColl01", maskColl01);
    fields("maskColl02", maskColl02);
    fields("maskColl03", maskColl03);
}

void ClearCatHairCatController::OnCreate()
{
    page = node->GetAbove<ClearCatHairPage>();
    rt = node;
    sleep = node->Find("Sleep");
    normal = node->Find("Normal");
}

void ClearCatHairCatController::OnStart()
{
    SleepAnim();
}

void ClearCatHairCatController::SleepAnim()
{
    // Each completed breath starts the next, a cycle of 2.8 seconds with the pause. Multiplying by
    // xScale keeps a mirrored cat mirrored, between -1 and -1.05.
    rt->ScaleTo(Vec3(xScale * breatheIn, breatheIn, breatheIn), breatheInSeconds).OnComplete(this, [this] {
        rt->ScaleTo(Vec3(xScale, 1, 1), breatheOutSeconds).SetDelay(breathePause).OnComplete(this, [this] {
            SleepAnim();
        });
    });
}

void ClearCatHairCatController::OnPointerDown(const PointerEvent&)
{
    if (isRun || page->IsWin)
        return;
    isRun = true;
    sleep->SetActive(false);
    normal->SetActive(true);
    moveIndex = moveIndex == 2 ? 0 : moveIndex + 1;
    // Both tables are indexed by the new spot. The first tap makes moveIndex 1, which enables
    // maskColl01 and disables maskColl02. Enabling comes first, so a collider in both lists ends
    // up disabled.
    const std::vector<Ref<Collider2D>>* left[] = {&maskColl03, &maskColl01, &maskColl02};
    const std::vector<Ref<Collider2D>>* reached[] = {&maskColl01, &maskColl02, &maskColl03};
    SwitchAll(*left[moveIndex], true);
    SwitchAll(*reached[moveIndex], false);
    const Vec2 spot = targetPosions.at(moveIndex);
    xScale = rt->AnchoredPosition().x > spot.x ? 1.f : -1.f;
    rt->SetScale(Vec3(xScale, 1, 1));
    // Breathing must stop here, or its tween would go on changing the scale during the run.
    rt->KillTweens();
    rt->MoveTo(spot, runSeconds, Space::Anchored).OnComplete(this, [this] {
        isRun = false;
        sleep->SetActive(true);
        normal->SetActive(false);
        SleepAnim();
    });
    Vibrate(15, 0, 1, 1);
    Audio().PlayEFF("maojiao2");
}

} // namespace game
