/*
 * A pressed layer is raised above the others, straightened and dragged, and letting go either lays
 * it or drops it at a random tilt. It is laid only near the middle and only when its name carries
 * the number after the page's count, so that count both sets the order and decides the win. A laid
 * layer takes no more input.
 */
#include "levels/puzzle/paper_cut_puzzle/PaperCutPuzzlePage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int layerCount = 6;
/// Largest distance from the middle, in canvas units, at which a layer counts as laid there.
constexpr float reach = 100;
constexpr float liftedScale = 1.05f;
constexpr float liftTime = 0.2f;
constexpr int mostTilt = 15;

} // namespace

REGISTER_COMPONENT(PaperCutPuzzlePage);
REGISTER_COMPONENT(PaperCutPuzzlePieceController);

void PaperCutPuzzlePage::CheckWin()
{
    if (count >= layerCount)
        Win();
}

void PaperCutPuzzlePieceController::Describe(Fields& fields)
{
    fields("winOrder", winOrder);
}

void PaperCutPuzzlePieceController::OnCreate()
{
    page = node->GetAbove<PaperCutPuzzlePage>();
    uIDepth = UIDepth::Of(node);
}

void PaperCutPuzzlePieceController::OnPointerDown(const PointerEvent& event)
{
    if (IsLocked() || IsGameLevelPaused())
        return;
    // The counter grows with each pick-up, so the layer taken last gets the highest order: 21 for
    // the first, 22 for the next.
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
    node->KillTweens();
    node->ScaleTo(liftedScale, liftTime);
    node->RotateTo(0, liftTime);
    // Keeps the grabbed point under the finger, so the layer does not jump to centre itself there.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("zhi");
}

void PaperCutPuzzlePieceController::OnDrag(const PointerEvent& event)
{
    if (IsLocked() || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

bool PaperCutPuzzlePieceController::IsNext() const
{
    // With two layers laid, only "Piece03" is next. The fixed zero suits single-digit numbers
    // only.
    return node->name == "Piece0" + std::to_string(page->count + 1);
}

void PaperCutPuzzlePieceController::OnPointerUp(const PointerEvent&)
{
    // A pause does not stop a release, unlike a press or a drag, so a lifted layer still comes
    // down to its normal size.
    if (IsLocked())
        return;
    node->KillTweens();
    node->ScaleTo(1, liftTime);
    // An offset of (60, 70) is about 92 long and counts as the middle; (80, 70) is about 106 and
    // does not.
    if (Length(Vec2(node->AnchoredPosition())) < reach && IsNext()) {
        Lay();
    } else {
        Audio().PlayEFF("zhi");
        node->RotateTo(static_cast<float>(Random::Int(-mostTilt, mostTilt)), liftTime);
        Vibrate(15, 0, 0.8f, 0.3f);
    }
}

void PaperCutPuzzlePieceController::Lay()
{
    isOk = true;
    // Must come before CheckWin, which reads it, and after IsNext, which expects the number of
    // layers already laid.
    ++page->count;
    // The last layer wins at once; its settle plays under the win.
    page->CheckWin();
    uIDepth->SetOrder(SortingLayer::GameUI, winOrder);
    Vibrate(15, 0, 1, 1);

    // Half the offset, on the far side: a layer let go at (60, -40) swings to (-30, 20) and then
    // back to the middle.
    const Vec2 overshoot = -Vec2(node->AnchoredPosition()) * 0.5f;
    const Sequence settling(node);
    settling.Append(node->MoveTo(overshoot, 0.1f, Space::Anchored)).Append(node->MoveTo(Vec2(), 0.2f, Space::Anchored));
    node->RotateTo(0, 0.3f);
    Audio().PlayEFF("ding");
}

} // namespace game
