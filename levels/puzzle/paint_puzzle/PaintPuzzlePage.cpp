/*
 * Lets strips be dragged onto each other to trade places. A press lifts a strip, and the release
 * looks for another strip under the pointer: if there is one, both move to each other's homes,
 * otherwise the held strip glides back. A finished swap stores the new homes and asks the page
 * whether the order is right. The page's two flags are shared by the strips, so that one is held
 * at a time and none is picked up during a swap.
 */
#include "levels/puzzle/paint_puzzle/PaintPuzzlePage.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float liftScale = 1.1f;
constexpr float scaleSeconds = 0.1f;
constexpr float swapSeconds = 0.1f;
constexpr int heldOrder = 10;
constexpr int restingOrder = 1;

} // namespace

REGISTER_COMPONENT(PaintPuzzlePage);
REGISTER_COMPONENT(PaintPieceController);

void PaintPuzzlePage::CheckWin()
{
    float above = 100000;
    // Heights must not rise from one child to the next: 300, 200, 100 wins, while 300, 100, 200
    // stops at the last strip.
    for (const Ref<Node>& strip : node->Find("Board")->Children()) {
        const float y = strip->Position().y;
        if (y > above)
            return;
        above = y;
    }
    Win();
}

void PaintPieceController::OnCreate()
{
    depth = UIDepth::Of(node);
    originalPos = node->Position();
    page = node->GetAbove<PaintPuzzlePage>();
}

void PaintPieceController::OnPointerDown(const PointerEvent&)
{
    if (IsLocked() || page->isSomeDown || IsGameLevelPaused())
        return;
    Audio().PlayEFF("putongnaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
    // The glide home after a missed drop does not lock the strip, so a press can catch it midway.
    // originalPos still holds its true home then.
    node->KillTweens();
    node->ScaleTo(liftScale, scaleSeconds);
    depth->SetOrder(SortingLayer::GameUI, heldOrder);
    // So that the strip under it can be found at the release.
    node->Get<Image>()->catchesPointer = false;
    posDelta = Vec2(node->Position()) - Input::WorldPosition();
    isDown = page->isSomeDown = true;
}

void PaintPieceController::OnDrag(const PointerEvent& event)
{
    if (IsLocked() || !isDown || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

void PaintPieceController::OnPointerUp(const PointerEvent& event)
{
    if (IsLocked() || !isDown)
        return;
    isDown = page->isSomeDown = false;
    depth->SetOrder(SortingLayer::GameUI, restingOrder);
    Audio().PlayEFF("zhifangxia2");
    Vibrate(15, 0, 0.8f, 0.4f);
    node->KillTweens();
    node->ScaleTo(1, scaleSeconds);

    bool swapped = false;
    for (const Ref<Graphic>& hit : GraphicsAt(event.position)) {
        const Ref<Node> other = hit->node;
        const Ref<PaintPieceController> strip = other->Get<PaintPieceController>();
        if (other->name.size() < 5 || !other->name.starts_with("piece") || !strip || strip->isAnim)
            continue;
        // The other strip goes to where this one was lifted from, not to where the finger has
        // carried it.
        const Vec3 home = originalPos;
        MoveToTarget(other->Position(), swapSeconds);
        strip->MoveToTarget(home, swapSeconds);
        swapped = true;
        break;
    }
    if (!swapped)
        node->MoveTo(originalPos, swapSeconds);
    // Restored only after the search, and on both outcomes, or the strip could not be pressed
    // again.
    node->Get<Image>()->catchesPointer = true;
}

void PaintPieceController::MoveToTarget(Vec3 target, float duration)
{
    isAnim = page->isSomeAnim = true;
    node->MoveTo(target, duration).OnComplete(this, [this, target] {
        isAnim = page->isSomeAnim = false;
        originalPos = target;
        // Both strips of a swap end up here, so the second may arrive when the first has already
        // won.
        if (!page->IsWin)
            page->CheckWin();
    });
}

} // namespace game
