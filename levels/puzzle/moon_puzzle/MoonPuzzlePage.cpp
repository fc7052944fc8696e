/*
 * Scrolls each strip by moving its texture window, with offset 0 as the line to reach. A drag
 * changes the offset; letting go close to 0 starts a routine that settles the strip, sets isOk and
 * asks the page to check for a win. Pressing a strip clears isOk until it has settled again.
 */
#include "levels/puzzle/moon_puzzle/MoonPuzzlePage.h"

#include "engine/core/Random.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int stripCount = 5;
constexpr float offsetPerPixel = -0.0004f;
constexpr float wrapAt = 0.5f;
constexpr float tolerance = 0.013f;
constexpr float soundEvery = 100;
constexpr float overshootRate = 10;
constexpr float restRate = 7;

} // namespace

REGISTER_COMPONENT(MoonPuzzlePage);
REGISTER_COMPONENT(MoonPuzzlePieceController);

void MoonPuzzlePage::CheckWin()
{
    for (int index = 0; index < stripCount && index < node->ChildCount(); ++index) {
        const Ref<MoonPuzzlePieceController> strip = node->Child(index)->Get<MoonPuzzlePieceController>();
        if (strip && !strip->isOk)
            return;
    }
    Win();
}

void MoonPuzzlePieceController::OnCreate()
{
    rawImage = node->Get<RawImage>();
    originRect = {rawImage->uvOffset, rawImage->uvOffset + rawImage->uvSize};
    page = node->GetAbove<MoonPuzzlePage>();
}

void MoonPuzzlePieceController::SetOffset(float x)
{
    originRect = {{x, originRect.min.y}, Vec2(x, originRect.min.y) + originRect.Size()};
    rawImage->uvOffset = originRect.min;
}

void MoonPuzzlePieceController::OnPointerDown(const PointerEvent&)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // A routine still running would pull the offset away from the finger and mark the strip as
    // settled at its end.
    settling.Stop();
    isOk = false;
}

void MoonPuzzlePieceController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    float x = originRect.min.x + event.delta.x * offsetPerPixel;
    // The picture repeats every 1, so -0.5 and 0.5 look the same. From 0.49, a drag of -50 pixels
    // gives 0.51, which becomes -0.5.
    if (x >= wrapAt)
        x = -wrapAt;
    else if (x <= -wrapAt)
        x = wrapAt;
    SetOffset(x);

    deltaDistance += std::abs(event.delta.x);
    if (deltaDistance > soundEvery) {
        // Starting again from zero gives one sound for a single jump of 350 pixels, not three.
        deltaDistance = 0;
        Audio().CheckEff(fmt::format("lapintu{}", Random::Int(1, 4)));
        Vibrate(15, 0, 0.5f, 0.5f);
    }
}

void MoonPuzzlePieceController::OnPointerUp(const PointerEvent&)
{
    const float x = originRect.min.x;
    // The tolerance equals 32.5 pixels of drag to either side, 0.013 / 0.0004.
    if (!page->IsWin && !IsGameLevelPaused() && -tolerance < x && x < tolerance)
        settling = Start(Settle());
}

Routine MoonPuzzlePieceController::Settle()
{
    const float start = originRect.min.x;
    // From 0.012 the strip slides to -0.006 in about a tenth of a second, then back to 0 in about
    // a seventh.
    co_await SlideTo(start, -0.5f * start, overshootRate);
    co_await SlideTo(originRect.min.x, 0, restRate);
    // Must come before CheckWin(), which reads this flag on the strips.
    isOk = true;
    page->CheckWin();
}

Routine MoonPuzzlePieceController::SlideTo(float from, float to, float rate)
{
    for (float t = 0; t < 1;) {
        // The cap makes the last step land exactly on the target, however long the frame was.
        t = std::min(1.f, t + Time::Delta() * rate);
        SetOffset(Mix(from, to, t));
        co_await NextFrame();
    }
}

} // namespace game
