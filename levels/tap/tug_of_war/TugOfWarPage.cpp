/*
 * Plays a tapping contest over the height of one rope. OnUpdate turns presses into pulls and
 * derives winRatio and force from the rope's height, while OnPhysicsStep slides the rope back
 * towards its starting height. Both the pull and the slide grow with winRatio, so the last stretch
 * needs quick taps.
 */
#include "levels/tap/tug_of_war/TugOfWarPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

/// The bow is over the chalk line at this height, and the pull is at its weakest from this far above it.
constexpr float goalY = 100;
constexpr float span = 800;

} // namespace

REGISTER_COMPONENT(TugOfWarPage);

void TugOfWarPage::OnCreate()
{
    lineRt = node->Find("Line");
    originAnchor = lineRt->AnchoredPosition();
}

void TugOfWarPage::OnUpdate()
{
    if (IsWin)
        return;
    if (Input::WasPressed() && !IsGameLevelPaused())
        TugOfWar();
    // The ratio runs from 0 at height 900 to 1 at height 100. At 500 it is 0.5, which gives a pull
    // of 105 and a slide of 40 per physics step.
    winRatio = 1 - Clamp01((lineRt->AnchoredPosition().y - goalY) / span);
    force = 150 * winRatio + 30;
    if (lineRt->AnchoredPosition().y <= goalY) {
        Win();
        lineRt->KillTweens();
        lineRt->SetScale(Vec3(1));
    }
}

void TugOfWarPage::OnPhysicsStep()
{
    if (IsWin)
        return;
    if (lineRt->AnchoredPosition().y < originAnchor.y)
        lineRt->SetAnchoredPosition(lineRt->AnchoredPosition() + Vec2(0, 5 + 70 * winRatio));
    else
        Audio().StopEFF("shengzijing");
}

void TugOfWarPage::TugOfWar()
{
    // Ends the previous pull, so the new one starts from where the rope is now and two moves do
    // not compete for its height.
    lineRt->KillTweens();
    Vibrate(15, 0, Random::Float(0.5f, 1), Random::Float(0.4f, 1));
    Audio().StopEFF("shengzijing");
    lineRt->ScaleXTo(0.8f - 0.2f * winRatio, 0.05f).SetEase(Ease::OutExpo).OnComplete(this, [this] {
        lineRt->ScaleXTo(1, 0.1f).OnComplete(this, [] { Audio().PlayEFF("shengzijing"); });
    });
    lineRt->MoveYTo(lineRt->AnchoredPosition().y - force, 0.1f, Space::Anchored).SetEase(Ease::OutQuart);
    Vibrate(static_cast<int>(10 * winRatio) + 10, 0, 0.4f + 0.4f * winRatio, Random::Float(0.3f, 0.6f));
    Audio().PlayEFF(fmt::format("hoyi0{}", Random::Int(1, 3)));
}

} // namespace game
