/*
 * Runs a timing gauge and the straw that answers it. Tweens carry the pointer down and up; a tap
 * pauses them and raises isStop, which PointerMono picks up in its next update and turns into a
 * winning or a failing move of the straw. isAnim shuts out further taps from then on. A miss ends
 * in ContinuePointer, which lets the pointer run on and taps count again, while a win leaves both
 * as they are and calls Win.
 */
#include "levels/tap/milky_tea/MilkyTeaPage.h"

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float runPause = 0.1f;
/// The pointer's runs stop short of the gauge's ends by these.
constexpr float lowEnd = 90;
constexpr float highEnd = 66;
/// A pointer on a band's edge counts as outside.
constexpr float bandInset = 3;
constexpr float liftDelay = 0.3f;

} // namespace

REGISTER_COMPONENT(MilkyTeaPage);
REGISTER_COMPONENT(MilkyTeaStrawController);

void MilkyTeaPage::Describe(Fields& fields)
{
    fields("moveTime", moveTime);
}

void MilkyTeaPage::OnCreate()
{
    pointerRT = node->Find("Progress/Pointer");
    progressRT = node->Find("Progress");
    greenAreaRT = node->Find("Progress/GreenArea");
    const float bandY = greenAreaRT->AnchoredPosition().y;
    const float bandHalf = greenAreaRT->Size().y / 2;
    // Both limits lie inside the band: one centred at 100 and 200 tall gives 3 to 197.
    maxAnchorY = bandY + bandHalf - bandInset;
    minAnchorY = bandY - bandHalf + bandInset;
    strawController = node->Find("straw")->Get<MilkyTeaStrawController>();
    const auto mono = pointerRT->Add<PointerMono>();
    mono->page = this;
    mono->rt = pointerRT;
}

void MilkyTeaPage::OnStart()
{
    pointerMoving();
}

// Makes one trip down and one up, then calls itself from the last callback, so the motion repeats.
// With a gauge 1000 tall the pointer turns at -410 and 434.
void MilkyTeaPage::pointerMoving()
{
    const float h = progressRT->Size().y;
    pointerRT->MoveYTo(-h / 2 + lowEnd, moveTime, Space::Anchored)
        .SetEase(Ease::Linear)
        .SetDelay(runPause)
        .OnComplete(this, [this, h] {
            pointerRT->MoveYTo(h / 2 - highEnd, moveTime, Space::Anchored)
                .SetEase(Ease::Linear)
                .SetDelay(runPause)
                .OnComplete(this, [this] { pointerMoving(); });
        });
}

void MilkyTeaPage::OnPointerDown(const PointerEvent&)
{
    if (isAnim || IsGameLevelPaused())
        return;
    isStop = true;
    // Pausing keeps the tween and its callbacks, so after a miss the run goes on from the same
    // spot.
    pointerRT->PauseTweens();
}

void MilkyTeaPage::ContinuePointer()
{
    pointerRT->ResumeTweens();
    isAnim = false;
}

void MilkyTeaPage::PointerMono::OnUpdate()
{
    if (page->isStop) {
        page->isAnim = true;
        page->isStop = false;
        // isEnter still holds the result of the update before, as it is worked out again only
        // below.
        if (isEnter)
            page->strawController->MoveToWin();
        else
            page->strawController->MoveToFailed();
    }
    const float y = rt->AnchoredPosition().y;
    isEnter = y < page->maxAnchorY && y > page->minAnchorY;
}

// The straw

void MilkyTeaStrawController::Describe(Fields& fields)
{
    fields("okSpr", okSpr);
    fields("faliedSpr", faliedSpr);
}

void MilkyTeaStrawController::OnCreate()
{
    img = node->Get<Image>();
    page = node->GetAbove<MilkyTeaPage>();
    rt = node;
    Show(okSpr);
    originAnchor = rt->AnchoredPosition();
}

void MilkyTeaStrawController::Show(const SpritePtr& sprite)
{
    img->sprite = sprite;
    img->SetNativeSize();
}

void MilkyTeaStrawController::MoveToWin()
{
    isFailed = false;
    Audio().PlayEFF("hoyi");
    rt->MoveYTo(originAnchor.y + 300, 0.4f, Space::Anchored).SetDelay(liftDelay).OnComplete(this, [this] {
        const float depth = -Screen::height / 2 + rt->Size().y / 3;
        rt->MoveYTo(depth, 0.15f, Space::Anchored).OnComplete(this, [this] { page->Win(); });
    });
}

void MilkyTeaStrawController::MoveToFailed()
{
    isFailed = true;
    Start("FailedCoroutine", FailedCoroutine());
}

Routine MilkyTeaStrawController::FailedCoroutine()
{
    Audio().PlayEFF("hoyi");
    rt->MoveYTo(originAnchor.y + 100, 0.2f, Space::Anchored).SetDelay(liftDelay).OnComplete(this, [this] {
        rt->MoveYTo(-Screen::height / 2, 1, Space::Anchored);
    });
    while (!isTrigger)
        co_await NextFrame();
    Show(faliedSpr);
    // Cleared so that the next miss waits for a contact of its own.
    isTrigger = false;
    // The fall may still be running on contact; left alive, it would pull against the way back up.
    rt->KillTweens();
    rt->MoveYTo(originAnchor.y, 0.5f, Space::Anchored);
    co_await Seconds(0.13f);
    Show(okSpr);
    // Together with the 0.13 seconds above this outlasts the 0.5 second return, so the straw is
    // home before taps count again.
    co_await Seconds(0.4f);
    page->ContinuePointer();
}

void MilkyTeaStrawController::OnTriggerBegin(const Contact2D& other)
{
    if (isFailed && other.node->name == "cupdown") {
        isTrigger = true;
        Audio().PlayEFF("jidameng");
        Vibrate(15, 0, 0.8f, 0.5f);
    } else {
        Audio().PlayEFF("chaxiguan");
        Vibrate(15, 0, 1, 0.9f);
    }
}

} // namespace game
