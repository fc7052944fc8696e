/*
 * Each of the three knobs turns its place on a track into a ratio from 0 to 1, and SetRatio moves
 * or turns that knob's pieces to match. The start, the drag and the snap all go through SetRatio,
 * so knob and picture agree. A release close to targetRatio starts a short slide, and its
 * completion is what sets isOk and calls CheckWin on the page. A new press clears isOk, so the win
 * needs all three knobs locked at once.
 */
#include "levels/placing/rotate_sun/RotateSunPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// A knob let go nearer than this to its right place snaps onto it.
constexpr float snapWithin = 0.02f;
constexpr float snapSeconds = 0.05f;
/// The track clicks in the first quarter of every one of these steps.
constexpr float markStep = 0.08f;
constexpr float markWidth = 0.02f;
/// How far a sliding piece travels over the whole track, in canvas units.
constexpr float travel = 1500;

} // namespace

REGISTER_COMPONENT(RotateSunPage);
REGISTER_COMPONENT(RotateSunSliderHandleController);

void RotateSunPage::OnCreate()
{
    controller01 = node->Get<RotateSunSliderHandleController>("Slider01/Handle");
    controller02 = node->Get<RotateSunSliderHandleController>("Slider02/Handle");
    controller03 = node->Get<RotateSunSliderHandleController>("Slider03/Handle");
}

void RotateSunPage::CheckWin()
{
    if (controller01->isOk && controller02->isOk && controller03->isOk)
        Win();
}

void RotateSunSliderHandleController::Describe(Fields& fields)
{
    fields("sliderIndex", sliderIndex);
    fields("targetRatio", targetRatio);
    fields("ratio", ratio);
}

void RotateSunSliderHandleController::OnCreate()
{
    page = node->GetAbove<RotateSunPage>();
    // Read once, before OnStart uses it. Later code divides the knob's x by this width, so it must
    // be above zero.
    sliderLimit = node->Parent()->Size().x;
    piece01 = page->node->Find("Piece01");
    piece02 = page->node->Find("Piece02");
    piece03 = page->node->Find("Piece03");
    piece04 = page->node->Find("Piece04");
    piece05 = page->node->Find("Piece05");
    // Taken before this knob's SetRatio moves anything, since later positions are mixed from
    // these.
    piece01OriginPos = piece01->AnchoredPosition();
    piece01TargetPos = piece01OriginPos + Vec2(0, -travel);
    piece02OriginPos = piece02->AnchoredPosition();
    piece02TargetPos = piece02OriginPos + Vec2(-travel, 0);
    piece03OriginPos = piece03->AnchoredPosition();
    piece03TargetPos = piece03OriginPos + Vec2(travel, 0);
}

void RotateSunSliderHandleController::OnStart()
{
    node->SetAnchoredPosition({sliderLimit * ratio, node->AnchoredPosition().y});
    SetRatio(ratio);
}

void RotateSunSliderHandleController::SetRatio(float r)
{
    r = std::clamp(r, 0.f, 1.f);
    ratio = r;
    // With r at 0.17 the remainder is 0.01, so it clicks; at 0.19 it is 0.03 and stays silent.
    // Each call inside a mark clicks again.
    if (std::fmod(r, markStep) < markWidth) {
        Audio().PlayEFF("mimasuo" + std::to_string(Random::Int(1, 4)));
        Vibrate(15, 0, 0.6f, 0.4f);
    }
    switch (sliderIndex) {
    case 1:
        piece01->SetAnchoredPosition(Mix(piece01OriginPos, piece01TargetPos, r));
        break;
    case 2:
        piece02->SetAnchoredPosition(Mix(piece02OriginPos, piece02TargetPos, r));
        piece03->SetAnchoredPosition(Mix(piece03OriginPos, piece03TargetPos, r));
        break;
    case 3:
        piece04->SetAngle(r * 360);
        piece05->SetAngle(r * 360);
        break;
    default:
        break;
    }
}

void RotateSunSliderHandleController::OnPointerDown(const PointerEvent& event)
{
    // The knobs answer in a pause and after the win too: they only move pictures.
    Stop("UpdateCoroutine");
    // A press may land during the snap, whose tween would otherwise go on pulling the knob away
    // from the finger.
    node->KillTweens();
    isOk = false;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
}

void RotateSunSliderHandleController::OnDrag(const PointerEvent& event)
{
    const Vec3 at = node->Position();
    // The finger is in world units and the track in its own, so the knob is placed first and then
    // read back for clamping.
    node->SetPosition(Vec3(event.WorldPosition().x + posDelta.x, at.y, 0));
    const float x = std::clamp(node->AnchoredPosition().x, 0.f, sliderLimit);
    node->SetAnchoredPosition({x, 0});
    SetRatio(x / sliderLimit);
}

void RotateSunSliderHandleController::OnPointerUp(const PointerEvent&)
{
    // With targetRatio at 0.3, a release at 0.285 is 0.015 off and snaps, while one at 0.27 stays
    // where it is, unlocked.
    if (std::abs(ratio - targetRatio) >= snapWithin)
        return;
    Start("UpdateCoroutine", UpdateCoroutine());
    const Vec2 end{sliderLimit * targetRatio, node->AnchoredPosition().y};
    node->MoveTo(end, snapSeconds, Space::Anchored).OnComplete(this, [this, end] {
        Audio().PlayEFF("mubanxialuo");
        Vibrate(15, 0, 0.9f, 0.9f);
        isOk = true;
        // The following routine stops before the exact end is set, so the ratio is final when the
        // page checks for the win.
        Stop("UpdateCoroutine");
        node->SetAnchoredPosition(end);
        SetRatio(end.x / sliderLimit);
        page->CheckWin();
    });
}

Routine RotateSunSliderHandleController::UpdateCoroutine()
{
    while (true) {
        SetRatio(node->AnchoredPosition().x / sliderLimit);
        co_await NextFrame();
    }
}

} // namespace game
