/*
 * Keeps spinning shards in tray rows and lets each be dragged to its outline in the frame. While a
 * shard touches the outline of its own name, OnTriggerStay notes whether it is near enough and
 * where the outline lies; the release reads this and either places the shard or sends it back to
 * the tray. A placed shard has the page close the gap in its row and then check for the win.
 */
#include "levels/puzzle/broken_mirror/BrokenMirrorPage.h"

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float placeDistance = 0.5f;
constexpr float traySeconds = 0.2f;
constexpr float spinSeconds = 0.2f;
constexpr float scaleSeconds = 0.1f;
constexpr float settleSeconds = 0.1f;
constexpr float spinPerStep = 1;
constexpr int placedOrder = 5;
constexpr int trayOrder = 10;
constexpr int heldOrder = 15;

} // namespace

REGISTER_COMPONENT(BrokenMirrorPage);
REGISTER_COMPONENT(BrokenMirrorController);

void BrokenMirrorPage::OutOnePiece(int pieceRaw, int pieceCol)
{
    // If column 2 of a row is taken, the shards in columns 3, 4 and 5 become 2, 3 and 4 and slide
    // left. Placed shards and other rows keep their numbers.
    for (const auto& piece : node->GetInChildren<BrokenMirrorController>())
        if (!piece->isOk && piece->rawNum == pieceRaw && piece->colNum > pieceCol) {
            --piece->colNum;
            piece->RefreshPosition(true);
        }
}

void BrokenMirrorPage::CheckWin()
{
    for (const auto& child : node->Children())
        if (child->name.starts_with("Piece"))
            if (const auto piece = child->Get<BrokenMirrorController>(); piece && !piece->isOk)
                return;
    Win();
}

void BrokenMirrorController::Describe(Fields& fields)
{
    fields("rawNum", rawNum);
    fields("colNum", colNum);
}

void BrokenMirrorController::OnCreate()
{
    page = node->GetAbove<BrokenMirrorPage>();
    shadow = node->Find("shadow");
    originScale = node->Scale();
    originAnchorPos = node->AnchoredPosition();
    // The shadow and the starting anchor must be read by now: SetOrder uses the one,
    // RefreshPosition the other.
    SetOrder(trayOrder);
    RefreshPosition(false);
}

void BrokenMirrorController::RefreshPosition(bool needAnim)
{
    if (isOk)
        return;
    node->KillTweens();
    // Four columns fill the width; a fifth one waits beyond the right edge.
    const float cell = Screen::width * 0.25f + 20;
    // For a width of 1440 a cell is 380: column 1 lies at -560, column 4 at 580, and column 5 at
    // 960, past the edge at 720. The height stays as laid out.
    const Vec2 target{-Screen::width * 0.5f + cell * float(colNum) - cell * 0.5f - 30, originAnchorPos.y};
    if (needAnim)
        node->MoveTo(target, traySeconds, Space::Anchored);
    else
        node->SetAnchoredPosition(target);
}

void BrokenMirrorController::OnPhysicsStep()
{
    // The spin is added per physics step and pauses in the hand, where the tween from
    // OnColliderPress turns the shard.
    if (!isDown && !isOk)
        node->SetAngle(node->Angle(Space::Local) + spinPerStep, Space::Local);
}

void BrokenMirrorController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    isDown = true;
    SetOrder(heldOrder);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    node->KillTweens();
    node->SpinTo(-360, spinSeconds);
    node->ScaleTo(1, scaleSeconds);
    Audio().PlayEFF("bolidingling");
    Vibrate(15, 0, 0.8f, 0.6f);
}

void BrokenMirrorController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

void BrokenMirrorController::OnColliderRelease(const PointerEvent&)
{
    if (isOk)
        return;
    isDown = false;
    SetOrder(trayOrder);
    // The answer comes from the latest contact report, not from a fresh measurement at the
    // release.
    if (isTrigger) {
        Place();
        return;
    }
    Audio().PlayEFF("bolidingling");
    Vibrate(15, 0, 0.8f, 0.4f);
    node->KillTweens();
    RefreshPosition(true);
    node->SpinTo(360, spinSeconds);
    node->ScaleTo(originScale, scaleSeconds);
}

void BrokenMirrorController::OnTriggerStay(const Contact2D& other)
{
    if (isOk || other.node->name != node->name)
        return;
    // Measured anew at each report, so a shard dragged on past its outline loses the match even
    // while they still touch.
    isTrigger = Distance(Vec2(node->Position()), Vec2(other.node->Position())) < placeDistance;
    if (isTrigger)
        taregtPos = other.node->Position();
}

void BrokenMirrorController::OnTriggerEnd(const Contact2D& other)
{
    if (!isOk && other.node->name == node->name)
        isTrigger = false;
}

void BrokenMirrorController::Place()
{
    isDown = false;
    // Must come before CheckWin, which would otherwise count this shard as missing. It also stops
    // the spin and further dragging.
    isOk = true;
    Audio().PlayEFF("bolidanglang");
    Vibrate(15, 0, 1, 1);
    page->OutOnePiece(rawNum, colNum);
    SetOrder(placedOrder);
    // Ends the tweens begun by the press, which could otherwise work against the settling ones.
    node->KillTweens();
    node->MoveTo(taregtPos, settleSeconds);
    // A shard let go before it had turned upright finishes the turn in its place.
    node->RotateTo(0, settleSeconds);
    if (shadow)
        shadow->SetActive(false);
    // Reads the flags, not the positions, so the last shard wins the level while it is still
    // sliding into place.
    page->CheckWin();
}

void BrokenMirrorController::SetOrder(int order)
{
    // A held shard is at 15 with its shadow at 14, both above the waiting shards at 10; placed
    // ones drop to 5 and 4.
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, order);
    if (shadow)
        UIDepth::Of(shadow)->SetOrder(SortingLayer::GameUI, order - 1);
}

} // namespace game
