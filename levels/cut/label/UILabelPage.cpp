#include "levels/cut/label/UILabelPage.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "toolkit/peel/FoldPeel.h"

namespace game {
namespace {

/// The fold that the label starts with, across its top right corner.
constexpr float startK = -0.94f, startB = 1.5f;
/// The pull point runs so many times as far as the finger, and stays this far left of and below the anchor.
constexpr float pullReach = 3;
constexpr float pullInset = 0.1f;
/// World units from the anchor to the pull point beyond which the label tears.
constexpr float tearDistance = 35;
/// After the tear the fold goes to this line at so many shares of the way a second; then the label slides away.
constexpr float tornK = -0.991f, tornB = 0.345f;
constexpr float tornRate = 10;
constexpr Vec3 slideAway{-20, -20, 0};
constexpr float slideSeconds = 0.3f;
/// A finger held still for longer than this stops the peeling sound.
constexpr float stillSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(UILabelPage);
REGISTER_COMPONENT(LabelPageLabelController);

// The page

void UILabelPage::OnUpdate()
{
    if (IsWin)
        return;
    timer += Time::Delta();
    const Vec2 pointer = Input::Position();
    if (isDrag) {
        if (pointer == lastPos && timer > stillSeconds) {
            Audio().StopEFF("sitiezhi");
            timer = 0;
        } else if (pointer.x < lastPos.x) {
            Audio().CheckEff("sitiezhi");
            Vibrate(15, 0, 1, 0.5f);
        }
    }
    lastPos = pointer;
}

// The label

void LabelPageLabelController::OnCreate()
{
    rt = node;
    image = node->Get<Image>();
    page = node->GetAbove<UILabelPage>();
}

void LabelPageLabelController::OnStart()
{
    image->material.Set("_K", startK);
    image->material.Set("_B", startB);
}

void LabelPageLabelController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    page->isDrag = true;
    page->timer = 0;
    page->lastPos = event.position;
    startLocalPoint = ScreenToLocal(rt, event.position);
    isDown = true;
}

void LabelPageLabelController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || isOk || IsGameLevelPaused())
        return;
    temp = ScreenToLocal(rt, event.position) - startLocalPoint + lastTemp;
    const Rect rect = rt->LocalRect();
    const Vec2 anchor = -rect.min / 2.f;
    const Vec2 pull = glm::min(anchor + pullReach * temp, anchor - pullInset);
    const Vec2 from = rt->ToWorld(anchor);
    const Vec2 to = rt->ToWorld(pull);
    if (Distance(from, to) > tearDistance) {
        page->Win();
        isOk = true;
        Audio().PlayEFF("tiezhisidiao");
        Start(TearOff());
    }
    FoldBetween(image, from, to);
}

void LabelPageLabelController::OnColliderRelease(const PointerEvent&)
{
    // A panel that pauses the level lets the finger go, and that ends the pull too: else the peeling sound would
    // follow a pointer that holds nothing.
    if (isOk)
        return;
    page->isDrag = false;
    Audio().StopEFF("sitiezhi");
    isDown = false;
    lastTemp = temp;
}

Routine LabelPageLabelController::TearOff()
{
    co_await FoldTowards(image, tornK, tornB, tornRate);
    rt->ShiftBy(slideAway, slideSeconds);
}

} // namespace game
