/*
 * A grabbed piece loses its gravity and follows the pointer inside the walls. On release, the
 * graphics under the piece are searched for one named after it plus "Trigger". A hit tweens the
 * piece into place, and only the end of that tween sets IsOk and has the page check for a win; a
 * miss gives gravity back. IsOk and isSettling both shut out further dragging.
 */
#include "levels/puzzle/butterfly_puzzle/ButterflyPuzzlePage.h"

#include "engine/render/Camera.h"
#include "engine/ui/Picking.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float fallingGravity = 9.8f;
constexpr float settleTime = 0.25f;
// Below the 170 where DragOrder starts, so a placed piece lies under one that is held.
constexpr int settledOrder = 150;

} // namespace

REGISTER_COMPONENT(ButterflyPuzzlePage);
REGISTER_COMPONENT(ButterflyPuzzlePieceController);

void ButterflyPuzzlePage::CheckWin()
{
    for (const auto& piece : node->GetInChildren<ButterflyPuzzlePieceController>())
        if (!piece->IsOk)
            return;
    Win();
}

void ButterflyPuzzlePieceController::OnCreate()
{
    target = node;
    page = node->GetAbove<ButterflyPuzzlePage>();
    walls = page->node->Find("walls");
    rig2D = node->Get<Body2D>();
    boxCollider2D = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
}

void ButterflyPuzzlePieceController::OnBeginDrag(const PointerEvent& event)
{
    if (IsOk || isSettling || IsGameLevelPaused())
        return;
    DragComponent::OnBeginDrag(event);
    Audio().PlayEFF("mubanxialuo");
    Vibrate(15, 0, 0.8f, 0.8f);
    uIDepth->SetOrder(SortingLayer::GameUI, DragOrder++);
    rig2D->gravityScale = 0;
    rig2D->velocity = {};
}

void ButterflyPuzzlePieceController::OnDrag(const PointerEvent& event)
{
    if (IsOk || isSettling || IsGameLevelPaused())
        return;
    // Inside the walls, so that it falls back onto the rug.
    const Rect room = walls->LocalRect(), own = node->LocalRect();
    const Vec2 at = walls->AnchoredPosition();
    // Shrinks the room by the piece's own extent, so its edges and not just its pivot stay inside:
    // a room from -500 to 500 and a piece from -100 to 100 leave the pivot -400 to 400.
    const Rect bounds{at + room.min - own.min, at + room.max - own.max};
    node->SetAnchoredPosition(Reach::Nearest(node, bounds.Nearest(event.position + offset), Space::Anchored));
    lastPos = Vec3(node->AnchoredPosition(), 0);
}

void ButterflyPuzzlePieceController::OnEndDrag(const PointerEvent& event)
{
    if (IsOk || isSettling)
        return;
    DragComponent::OnEndDrag(event);
    Vibrate(15, 0, 0.8f, 0.4f);
    // The piece's own position decides, not the finger's, which may hold it by an edge.
    const Vec2 seen = Camera::Main()->WorldToScreen(node->Position());
    const std::string placeName = node->name + "Trigger";
    for (const Ref<Graphic>& hit : GraphicsAt(seen))
        if (hit->node->name == placeName) {
            Settle(hit->node);
            return;
        }
    rig2D->gravityScale = fallingGravity;
    IsOk = false;
}

void ButterflyPuzzlePieceController::Settle(Ref<Node> place)
{
    // IsOk comes only when the tween ends, so this flag keeps the piece from being grabbed on the
    // way.
    isSettling = true;
    boxCollider2D->SetEnabled(false);
    rig2D->type = BodyType::Static;
    node->MoveTo(Vec2(place->Position()), settleTime).OnComplete(this, [this] {
        Audio().PlayEFF("mubanfangxia");
        Vibrate(18, 0, 0.8f, 0.6f);
        IsOk = true;
        uIDepth->SetOrder(SortingLayer::GameUI, settledOrder);
        page->CheckWin();
    });
}

} // namespace game
