/*
 * Mirrors tiles through the signs of their scale and lets taps undo it. The page deals each tile a
 * starting look, each tile flips itself and keeps its isOk up to date every frame, and the page
 * polls those flags until all are true.
 */
#include "levels/tap/farm_puzzle/FarmPuzzlePage.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "toolkit/rotators/TapTurn.h"

namespace game {
namespace {

constexpr float flipSeconds = 0.5f;
constexpr float shadowLow = 0.01f;
constexpr float shadowRest = 0.4f;
/// A tile's taps flip it upside down and sideways in turn, so its four looks are these, one tap apart.
constexpr std::array<Vec2, 4> looks = {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)};

} // namespace

REGISTER_COMPONENT(FarmPuzzlePage);
REGISTER_COMPONENT(FarmPuzzlePieceController);

void FarmPuzzlePage::OnCreate()
{
    const std::vector<Ref<FarmPuzzlePieceController>> tiles = node->GetInChildren<FarmPuzzlePieceController>();
    // A step is also the number of taps the tile needs, as its first tap flips it vertically. Step
    // 3 is (-1, 1), and taps take it through (-1, -1) and (1, -1) to (1, 1).
    const std::vector<int> steps = TapTurn::Scramble(static_cast<int>(tiles.size()), static_cast<int>(looks.size()));
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i]->node->SetScale(looks.at(static_cast<std::size_t>(steps[i])));
}

void FarmPuzzlePage::OnUpdate()
{
    if (IsWin)
        return;
    const auto tiles = node->GetInChildren<FarmPuzzlePieceController>();
    if (std::ranges::all_of(tiles, [](const auto& tile) { return tile->isOk; }))
        Win();
}

void FarmPuzzlePieceController::Describe(Fields& fields)
{
    fields("shadow", shadow);
}

void FarmPuzzlePieceController::OnCreate()
{
    page = node->GetAbove<FarmPuzzlePage>();
    if (shadow)
        shadow->SetPosition(node->Position());
}

void FarmPuzzlePieceController::OnStart()
{
    // A tile that starts the right way round makes no sound for it.
    isOk = TapTurn::IsUnmirrored(node->Scale());
}

void FarmPuzzlePieceController::OnPointerDown(const PointerEvent&)
{
    // A tap during a flip is dropped, so a new flip starts only from a finished one.
    if (isAnim || page->IsWin || IsGameLevelPaused())
        return;
    isAnim = true;
    Vibrate(15, 0, 0.8f, 0.5f);
    Audio().PlayEFF("kaiguan");
    const int axis = isFlip ? 0 : 1;
    isFlip = !isFlip;
    TapTurn::Mirror(*node, axis, flipSeconds).OnComplete(this, [this] { isAnim = false; });
    // The shadow fades out for the first 0.25 seconds and returns in the second, in time with the
    // flip.
    if (const auto image = shadow ? shadow->Get<Image>() : Ref<Image>()) {
        image->KillTweens();
        Sequence(image)
            .Append(image->FadeTo(shadowLow, flipSeconds / 2))
            .Append(image->FadeTo(shadowRest, flipSeconds / 2));
    }
}

void FarmPuzzlePieceController::OnUpdate()
{
    if (page->IsWin)
        return;
    if (TapTurn::IsUnmirrored(node->Scale())) {
        // Checked every frame, so the sound is tied to the change from wrong to right.
        if (!isOk)
            Audio().PlayEFF("ding");
        isOk = true;
    } else {
        isOk = false;
    }
}

} // namespace game
