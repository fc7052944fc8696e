/*
 * Runs a vacuum cleaner whose nozzle swallows litter while the machine is on. A press on the
 * button calls Switch, and isRunning then decides whether Head_CleanerController takes what its
 * trigger touches. A touched piece shivers, flies into the nozzle and is destroyed, and Cleaner
 * sends a ball of fluff along the hose points in its place. The win is checked when a ball reaches
 * the machine, not when a piece vanishes. The nozzle's controller also drives the spider's walk,
 * which it has to stop and restart around a touch.
 */
#include "levels/wipe/ui_cleaner/UICleanerPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/effects/Line.h"
#include "toolkit/helpers/UtilityHelper.h"

#include <algorithm>

namespace game {
namespace {

constexpr int hoseSegments = 99;
/// The switch pressed in while the machine runs, and standing out while it is off.
constexpr float buttonOnHeight = 50;
constexpr float buttonOffHeight = 104;
/// The machine trembles for as long as it runs.
constexpr Shake hum{Vec3(5), 10, 90, false};
constexpr float humSeconds = 600;
constexpr float spiderLegSeconds = 5;
constexpr Shake shiver{Vec3(10), 10, 90, true};
constexpr float shiverSeconds = 0.3f;
constexpr float gulpSeconds = 0.08f;
/// Where a piece disappears, in world units below the nozzle's pivot: the brush's mouth.
constexpr float mouthBelow = 0.7f;

} // namespace

REGISTER_COMPONENT(UICleanerPage);
REGISTER_COMPONENT(Head_CleanerController);

// The page

void UICleanerPage::OnCreate()
{
    LineR1 = node->Find("hose")->Get<Line>();
    headCtrl = node->Get<Head_CleanerController>("head");
    spine_effect = node->Find("head/spine_effect");
    machine = node->Find("machine");
    waste = node->Find("waste");
    spine_Spider = waste->Find("spine_Spider");
    thingsNode = node->Find("thingsNode");
    start = machine->Find("start");
    laststart = machine->Find("laststart");
    end = node->Find("head/end");
    // The walk does not use the nozzle's page, so it can start even if the nozzle's own OnCreate
    // has not run yet.
    SpiderMove();
}

void UICleanerPage::OnUpdate()
{
    RenderLine();
}

void UICleanerPage::SpiderMove()
{
    spine_Spider->SetActive(true);
    headCtrl->SpiderMove(spine_Spider);
}

void UICleanerPage::RenderLine()
{
    // The helper takes the control point first: the curve runs from the machine to the nozzle, bent towards
    // "laststart".
    Points = UtilityHelper::Bezier(laststart->Position(), start->Position(), end->Position(), hoseSegments);
    LineR1->points = Points;
}

void UICleanerPage::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused() || IsWin)
        return;
    // The press may land on a child of the button, so the search climbs from there and stops at
    // the page.
    for (Ref<Node> under = event.pressed; under && under != node; under = under->Parent())
        if (under->name == "button") {
            Switch(!isRunning);
            return;
        }
}

void UICleanerPage::Switch(bool isrun)
{
    isRunning = isrun;
    Audio().PlayEFF("kaiguan01");
    const Ref<Node> button = machine->Find("button");
    button->SetSize({button->Size().x, isrun ? buttonOnHeight : buttonOffHeight});
    spine_effect->SetActive(isrun);
    if (isrun) {
        Audio().PlayAMB("xichengqixunhuan");
        // This loops without end, so the KillTweens below is what stops the trembling.
        machine->ShakePosition(humSeconds, hum).SetEase(Ease::Linear).SetLoops(-1);
    } else {
        Audio().StopAMB("xichengqixunhuan");
        machine->KillTweens();
    }
}

void UICleanerPage::Cleaner()
{
    Ref<Node> token;
    for (const Ref<Node>& child : thingsNode->Children())
        if (!child->IsActive()) {
            token = child;
            break;
        }
    // With all balls under way a new one is copied from the last child, so thingsNode must have at
    // least one. Several balls can travel at once.
    if (!token) {
        token = thingsNode->Child(thingsNode->ChildCount() - 1)->Copy(thingsNode);
        token->name = "things";
    }
    Start(InMachine(token));
}

// The token is taken by value because the coroutine outlives the call. Points is read anew in each
// frame, so the ball stays on a hose that moves. It goes from index 99 at the nozzle to 0 at the
// machine, which takes 100 frames and needs at least 100 points.
Routine UICleanerPage::InMachine(Ref<Node> token)
{
    token->SetActive(true);
    for (int index = hoseSegments; index >= 0; --index) {
        token->SetPosition(Points.at(index));
        co_await NextFrame();
    }
    // Hidden before the check, or this ball would itself count as under way and hold back the win.
    token->SetActive(false);
    CheckWin();
}

void UICleanerPage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<Node>& piece : waste->Children())
        if (piece->IsActive())
            return;
    for (const Ref<Node>& token : thingsNode->Children())
        if (token->IsActive())
            return;
    Switch(false);
    Win();
}

// The nozzle

void Head_CleanerController::OnCreate()
{
    page = node->GetAbove<UICleanerPage>();
    target = node;
}

// A screen of 1000 by 2000 gives an x between -500 and 500 and a y between -1000 and 0. The next
// leg starts when this one completes, so a killed walk has to be started again, as OnTriggerEnd
// does.
void Head_CleanerController::SpiderMove(Ref<Node> spine_Spider)
{
    const int halfWidth = static_cast<int>(Screen::width) / 2;
    const int halfHeight = static_cast<int>(Screen::height) / 2;
    const Vec2 to(Random::Int(-halfWidth, halfWidth), Random::Int(-halfHeight, 0));
    spine_Spider->MoveTo(to, spiderLegSeconds, Space::Anchored).OnComplete(this, [this, spine_Spider] {
        SpiderMove(spine_Spider);
    });
}

void Head_CleanerController::OnTriggerBegin(const Contact2D& contact)
{
    const Ref<Node> litter = contact.node;
    if (!page->isRunning || std::ranges::count(swallowing, litter) > 0)
        return;
    // The walk would otherwise go on moving the spider while the shiver shakes it.
    if (litter->name == "spine_Spider")
        litter->KillTweens();
    litter->ShakePosition(shiverSeconds, shiver).OnComplete(this, [this, litter] {
        // The machine may have been switched off during the shiver.
        if (page->isRunning)
            Swallow(litter);
    });
}

void Head_CleanerController::Swallow(Ref<Node> litter)
{
    // From here on the piece is lost to the nozzle, whether or not the nozzle still touches it: were its flight cut
    // short it would lie half swallowed, out of reach of the win.
    std::erase_if(swallowing, [](const Ref<Node>& piece) { return !piece; });
    swallowing.push_back(litter);
    if (litter->ChildCount() > 0)
        litter->Child(0)->SetActive(false);
    Audio().PlayEFF("xijinqu");
    const Vec3 at = node->Position();
    const Vec3 mouth(at.x, at.y - mouthBelow, at.z);
    litter->MoveTo(mouth, gulpSeconds).SetEase(Ease::Linear).OnComplete(this, [this, litter] {
        // CheckWin counts active pieces, so this one is hidden before its ball sets off.
        litter->SetActive(false);
        Vibrate(15, 0, 0.5f, 0.5f);
        page->Cleaner();
        litter->Destroy();
    });
}

// Leaving during the 0.3 seconds of the shiver kills it before Swallow is called, and the piece is
// spared. A piece already in swallowing is passed over, since the kill would end its flight too.
void Head_CleanerController::OnTriggerEnd(const Contact2D& contact)
{
    const Ref<Node> litter = contact.node;
    if (!litter || std::ranges::count(swallowing, litter) > 0)
        return;
    litter->KillTweens();
    if (litter->name == "spine_Spider")
        SpiderMove(litter);
}

} // namespace game
