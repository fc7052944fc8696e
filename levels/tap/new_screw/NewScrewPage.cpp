/*
 * Lets a dragged screwdriver drive screws upward until they are fully in. The drag asks the page
 * for a screw near the driver's tip; CheckHead starts that screw climbing, and DragCoroutine then
 * pins the driver beneath it frame by frame. A finished screw sets isOk and has the page check for
 * the win. Lifting the finger stops the climb where it is, so it can be taken up again later.
 */
#include "levels/tap/new_screw/NewScrewPage.h"

#include "engine/core/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/RawImage.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// How near the bit's tip must come to a screw's head.
constexpr float headReach = 50;
/// Canvas units a screw climbs in a physics step.
constexpr float screwStep = 1.5f;
constexpr float threadScroll = -0.006f;
constexpr float bitScroll = -0.03f;
constexpr float droppedGravity = 4;
/// Held, the screwdriver stands upright.
constexpr float heldAngle = -90;
constexpr float follow = 25;
const std::string drillLoop = "luosixunhuan2";
constexpr int onScrewOrder = 1;
constexpr int freeOrder = 10;

} // namespace

REGISTER_COMPONENT(NewScrewPage);
REGISTER_COMPONENT(NewScrewController);
REGISTER_COMPONENT(NewScrewDirverController);

// The page

void NewScrewPage::OnCreate()
{
    const Vec2 half = Vec2(Screen::width, Screen::height) / 2.f;
    maxX = half.x;
    minX = -half.x;
    maxY = half.y - node->Find("Top")->Size().y;
    minY = -half.y + node->Find("Under")->Size().y;
}

void NewScrewPage::OnStart()
{
    // Screws put themselves directly under the page in their OnCreate, so a look at the direct
    // children finds them.
    for (const Ref<Node>& child : node->Children())
        if (const auto screw = child->Get<NewScrewController>())
            screwControllers.push_back(screw);
}

void NewScrewPage::CheckWin()
{
    for (const Ref<NewScrewController>& screw : screwControllers)
        if (!screw->isOk)
            return;
    // OnPointerUp does nothing after the win, so the driver gets its weight and collider back
    // here.
    const Ref<Node> driver = node->Find("ScrewDriver");
    driver->Get<Body2D>()->gravityScale = droppedGravity;
    driver->Get<Collider2D>()->SetEnabled(true);
    Win();
}

// Does more than look: the first unfinished screw within reach, in child order, is also set
// climbing. The result is empty when none is near.
Ref<NewScrewController> NewScrewPage::CheckHead(Vec2 tip)
{
    for (const Ref<NewScrewController>& screw : screwControllers)
        if (!screw->isOk && Distance(screw->GetHeadAnchorPos(), tip) < headReach) {
            screw->StartTighten();
            return screw;
        }
    return {};
}

// A screw

void NewScrewController::OnCreate()
{
    page = node->GetAbove<NewScrewPage>();
    rawImg = node->Get<RawImage>("Center");
    headHeight = node->Find("Head")->Size().y - 10;
    node->SetParent(page->node);
}

Vec2 NewScrewController::GetHeadAnchorPos() const
{
    return node->AnchoredPosition() - Vec2(0, node->Size().y / 2);
}

void NewScrewController::StartTighten()
{
    Start("TightenCoroutine", TightenCoroutine());
}

void NewScrewController::StopTighten()
{
    Stop("TightenCoroutine");
}

// Climbs by screwStep per physics step up to a limit. With maxY 800, a height of 200 and
// headHeight 60 that is 840, where GetHeadAnchorPos gives 740, 60 below the edge.
Routine NewScrewController::TightenCoroutine()
{
    while (!isOk) {
        Audio().CheckEff(drillLoop);
        const Vec2 at = node->AnchoredPosition();
        const float height = node->Size().y;
        // One more step would sink the head into the board.
        if (at.y + screwStep > page->maxY + height / 2 - headHeight) {
            isOk = true;
            Vibrate(15, 0, 0.8f, 1);
            Audio().StopEFF(drillLoop);
            Audio().PlayEFF("dianzuanjieshu");
            page->CheckWin();
        } else {
            node->SetAnchoredPosition(at + Vec2(0, screwStep));
        }
        rawImg->uvOffset.y += threadScroll;
        if (!isOk)
            co_await NextStep();
    }
}

// The screwdriver

void NewScrewDirverController::OnCreate()
{
    page = node->GetAbove<NewScrewPage>();
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    rawImg = node->Get<RawImage>("Center");
    uIDepth = UIDepth::Of(node);
    // From the driver's position up to its tip: added to find the tip, taken away to hang the
    // driver under a head.
    headYDelta = 525;
}

void NewScrewDirverController::OnStart()
{
    Start("DragCoroutine", DragCoroutine());
}

void NewScrewDirverController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    targetPos = Vec3(event.WorldPosition(), 0);
    // Weight, speed and collisions are taken away so that physics does not work against
    // DragCoroutine.
    rb->gravityScale = 0;
    rb->Halt();
    coll->SetEnabled(false);
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("suliaoda2");
}

void NewScrewDirverController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    targetPos = Vec3(event.WorldPosition(), 0);
    if (targetScrew)
        return;
    targetScrew = page->CheckHead(node->AnchoredPosition() + Vec2(0, headYDelta));
    if (targetScrew) {
        StartTighten();
        uIDepth->SetOrder(SortingLayer::GameUI, onScrewOrder);
        Vibrate(15, 0, 0.8f, 0.8f);
    }
}

void NewScrewDirverController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    isDown = false;
    rb->gravityScale = droppedGravity;
    coll->SetEnabled(true);
    if (targetScrew) {
        uIDepth->SetOrder(SortingLayer::GameUI, freeOrder);
        StopTighten();
        targetScrew->StopTighten();
        targetScrew = {};
    }
    Audio().StopEFF(drillLoop);
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("suliaoda2");
}

void NewScrewDirverController::StartTighten()
{
    if (isTightenStarted)
        return;
    isTightenStarted = true;
    Start("TightenCoroutine", TightenCoroutine());
}

void NewScrewDirverController::StopTighten()
{
    isTightenStarted = false;
    Stop("TightenCoroutine");
}

// For a screw finished while the finger is still down: isDown stays set, so a further drag can
// find another screw.
void NewScrewDirverController::LetGoOfScrew()
{
    uIDepth->SetOrder(SortingLayer::GameUI, freeOrder);
    StopTighten();
    targetScrew->StopTighten();
    targetScrew = {};
}

Routine NewScrewDirverController::DragCoroutine()
{
    for (;;) {
        if (isDown) {
            // Leaving here lets the driver drop after the win instead of being drawn back to the
            // finger.
            if (page->IsWin)
                co_return;
            // At 60 frames a second this is about 0.42; from 0.04 seconds a frame it is held at 1,
            // so the driver does not overshoot.
            const float share = Clamp01(Time::Delta() * follow);
            node->SetPosition(Mix(node->Position(), targetPos, share));
            const float angle = node->Angle();
            node->SetAngle(angle + DeltaAngle(angle, heldAngle) * share);
            if (targetScrew && targetScrew->isOk)
                LetGoOfScrew();
            if (targetScrew) {
                // Overrides the step towards the finger, so the tip follows the head as it climbs.
                node->SetAnchoredPosition(targetScrew->GetHeadAnchorPos() - Vec2(0, headYDelta));
            } else {
                const float h = node->Size().y / 2;
                // Half the driver's height is kept clear on all four sides: with maxY 800 and h
                // 300 the upper limit is 500.
                const Rect bounds{{page->minX + h, page->minY + h}, {page->maxX - h, page->maxY - h}};
                node->SetAnchoredPosition(
                    Reach::Nearest(node, bounds.Nearest(node->AnchoredPosition()), Space::Anchored));
            }
        }
        co_await NextFrame();
    }
}

// Scrolls the bit's picture and no more; the screw's coroutine of the same name does the lifting.
Routine NewScrewDirverController::TightenCoroutine()
{
    while (!page->IsWin) {
        rawImg->uvOffset.y += bitScroll;
        co_await NextStep();
    }
}

} // namespace game
