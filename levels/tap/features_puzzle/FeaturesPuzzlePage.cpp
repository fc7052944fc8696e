/*
 * Deals each tile a random number of quarter turns and lets taps turn it on. A tile judges its
 * angle only when a turn has ended, then asks the page to check them all, so the win comes from
 * the last tile's turn and not from polling.
 */
#include "levels/tap/features_puzzle/FeaturesPuzzlePage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "toolkit/rotators/TapTurn.h"

namespace game {
namespace {

constexpr float turnSeconds = 0.2f;
constexpr float swellSeconds = 0.1f;
constexpr float swell = 1.15f;
constexpr int turningOrder = 15;
constexpr int restingOrder = 10;

} // namespace

REGISTER_COMPONENT(FeaturesPuzzlePage);
REGISTER_COMPONENT(FeaturesPuzzleController);

void FeaturesPuzzlePage::OnCreate()
{
    const auto tiles = node->GetInChildren<FeaturesPuzzleController>();
    // A tile dealt 3 quarter turns is one tap from upright, one dealt 1 needs three.
    const std::vector<int> turns = TapTurn::Scramble(static_cast<int>(tiles.size()), 4);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i]->node->SetAngle(static_cast<float>(turns[i] * TapTurn::quarterTurn), Space::Local);
}

void FeaturesPuzzlePage::CheckWin()
{
    if (IsWin)
        return;
    const auto tiles = node->GetInChildren<FeaturesPuzzleController>();
    if (std::ranges::all_of(tiles, [](const auto& tile) { return tile->isOK; }))
        Win();
}

void FeaturesPuzzleController::Describe(Fields& fields)
{
    // A tile with this off counts as right at any angle.
    fields("needCheck", needCheck);
}

void FeaturesPuzzleController::OnCreate()
{
    page = node->GetAbove<FeaturesPuzzlePage>();
    uIDepth = UIDepth::Of(node);
    // Kept so that repeated taps swell from the true size, not from one already swollen.
    originScale = node->Scale();
    // The page has turned the tiles by now.
    isOK = !needCheck || TapTurn::WholeDegrees(node->Angle()) == 0;
}

void FeaturesPuzzleController::OnPointerDown(const PointerEvent&)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Audio().PlayEFF(fmt::format("xuanzhuanpintu{}", Random::Int(1, 4)));
    Vibrate(Random::Int(13, 18), 0, Random::Float(0.4f, 0.8f), Random::Float(0.4f, 0.8f));
    // Lifts the tile above those at rest while it turns; TurnEnded puts it back.
    uIDepth->SetOrder(SortingLayer::GameUI, turningOrder);
    // Both halves together last 0.2 seconds, as long as the turn.
    Sequence(node)
        .Append(node->ScaleTo(originScale * swell, swellSeconds))
        .Append(node->ScaleTo(originScale, swellSeconds));
    node->TurnBy({0, 0, TapTurn::quarterTurn}, turnSeconds).OnComplete(this, [this] { TurnEnded(); });
}

void FeaturesPuzzleController::TurnEnded()
{
    // Must be set before CheckWin, which reads it.
    isOK = TapTurn::WholeDegrees(node->Angle()) == 0 || !needCheck;
    page->CheckWin();
    uIDepth->SetOrder(SortingLayer::GameUI, restingOrder);
}

} // namespace game
