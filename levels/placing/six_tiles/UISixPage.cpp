/*
 * Marks a tile as settled when the finger lets it go near upright, and wins once no tile is left
 * unsettled. The base class turns the tile during a drag; the release judges the angle, sets isOK
 * and has the page look through its tiles.
 */
#include "levels/placing/six_tiles/UISixPage.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// A tile let go less than this far from upright settles straight.
constexpr float settleWithin = 25;
constexpr float settleSeconds = 0.2f;
constexpr int scrapeClips = 5;

} // namespace

REGISTER_COMPONENT(UISixPage);
REGISTER_COMPONENT(SixController);

void UISixPage::OnCreate()
{
    area = node->Find("Area");
}

void UISixPage::CheckWin()
{
    for (const Ref<Node>& tile : area->Children())
        if (const Ref<SixController> six = tile->Get<SixController>(); six && !six->isOK)
            return;
    Win();
}

void SixController::Describe(Fields& fields)
{
    STurnAroundComponent::Describe(fields);
    fields("page", page);
}

void SixController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UISixPage>();
}

void SixController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    Audio().PlayEFF("gazhi" + std::to_string(Random::Int(1, scrapeClips + 1)));
    STurnAroundComponent::OnDrag(event);
}

void SixController::OnEndDrag(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    // Cleared first, so that a settled tile turned away again stops counting.
    isOK = false;
    // The difference is signed and goes the shorter way round: 350 degrees is judged as -10 and
    // settles, while exactly 25 does not.
    if (std::abs(DeltaAngle(0, node->Angle(Space::Local))) >= settleWithin)
        return;
    isOK = true;
    Vibrate(15, 0, 0.8f, 0.8f);
    node->RotateTo(Vec3(0), settleSeconds, Space::Local);
    page->CheckWin();
}

} // namespace game
