/*
 * Erases discs from a picture where a press lands on it and ends the level once enough texels are
 * gone. OnUpdate converts the press to a point in the picture, calls Bite three times and then
 * Chew if anything was removed. Bite adds to currentPixelNum, which the same update compares with
 * the threshold.
 */
#include "levels/wipe/eat_bread/EatBreadPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// Texels eaten that finish the slice.
constexpr int eatenToWin = 1435001;

} // namespace

REGISTER_COMPONENT(EatBreadPage);
REGISTER_COMPONENT(BreadController);

void BreadController::Describe(Fields& fields)
{
    fields("pixelRange", pixelRange);
}

void BreadController::OnCreate()
{
    page = node->GetAbove<EatBreadPage>();
    rawImg = node->Get<Graphic>();
    activeTex.Take(rawImg);
    restingPosition = node->AnchoredPosition();
}

void BreadController::OnUpdate()
{
    if (page->IsWin || IsGameLevelPaused() || !Input::WasPressed())
        return;
    // The first finger, or the mouse.
    const std::vector<Touch>& touches = Input::Touches();
    const Vec2 tap = touches.empty() ? Input::Position() : touches.front().position;
    if (const std::optional<Vec2> at = activeTex.Under(tap)) {
        // With a range of 150, r is about 115, so an extra centre lies at most about 163 from the
        // first and its disc always overlaps that one.
        const float r = pixelRange / 1.3f;
        const float dx1 = Random::Float(-r, r), dy1 = Random::Float(-r, r);
        const float dx2 = Random::Float(-r, r), dy2 = Random::Float(-r, r);
        const int bitten = Bite(*at) + Bite(*at + Vec2(dx1, dy1)) + Bite(*at + Vec2(dx2, dy2));
        if (bitten > 0)
            Chew();
    }
    if (currentPixelNum >= eatenToWin) {
        Audio().PlayEFF("dage");
        page->Win();
        node->SetActive(false);
    }
}

int BreadController::Bite(Vec2 centre)
{
    const int range = pixelRange;
    const int ix = static_cast<int>(centre.x), iy = static_cast<int>(centre.y);
    // For an odd width such as 101, halfWidth is 50 and columns run from -50 to 50.
    const int halfWidth = activeTex.Width() / 2, halfHeight = activeTex.Height() / 2;
    int bitten = 0;
    // Columns and rows as offsets from the middle, kept inside the picture.
    for (int i = std::max(ix - range, -halfWidth); i < std::min(ix + range, activeTex.Width() - halfWidth); ++i)
        for (int j = std::max(iy - range, -halfHeight); j < std::min(iy + range, activeTex.Height() - halfHeight);
             ++j) {
            // Texels already clear are skipped, so overlapping discs count each texel once.
            if (std::hypot(centre.x - i, centre.y - j) >= range || activeTex.Alpha(i, j) == 0)
                continue;
            activeTex.SetAlpha(i, j, 0);
            ++bitten;
        }
    currentPixelNum += bitten;
    return bitten;
}

void BreadController::Chew()
{
    // Resetting first keeps quick bites from starting a shake at a displaced pose and letting the
    // slice drift.
    node->KillTweens();
    node->SetAnchoredPosition(restingPosition);
    node->SetScale(1);
    node->ShakePosition(0.3f, Shake{.strength = Vec3(40), .vibrato = 6, .randomness = 90});
    node->ShakeScale(0.3f, Shake{.strength = Vec3(0.1f), .vibrato = 4, .randomness = 90});
    Vibrate(15, 0, 1, 0.5f);
    Audio().PlayEFF("chi" + std::to_string(Random::Int(1, 3)));
}

} // namespace game
