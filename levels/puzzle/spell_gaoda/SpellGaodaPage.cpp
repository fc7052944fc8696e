/*
 * Runs a model kit from sprue to finished robot. A held part bends until it snaps off onto the
 * page node, and its first release sends it out of view and adds to the page's clearCount. Once
 * that reaches partCount, allClear brings the parts back, and from then on a part near its marker
 * becomes a child of the marker's parent. The page watches its own child count to see that one
 * assembly is left, then swaps it for the animated robot and wins.
 */
#include "levels/puzzle/spell_gaoda/SpellGaodaPage.h"

#include "engine/render/MeshView.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/drag/Reach.h"

#include <utility>

namespace game {
namespace {

// allClear needs clearCount to equal this exactly, so it must match the number of parts in the
// level.
constexpr int partCount = 11;
/// How far the parts and the sprue go out of view, to the right and to the left.
constexpr float aside = 20;
constexpr float boardSeconds = 1.5f;
constexpr float asideSeconds = 0.3f;
constexpr float finishSeconds = 0.2f;
constexpr float turnSeconds = 0.1f;
/// The bend's limit, and how long a part must be held there to snap off.
constexpr float mostBend = 0.5f;
constexpr float snapSeconds = 0.3f;
constexpr float springRate = 20;
constexpr float heldZ = -10;
constexpr float mostSpeed = 60;
constexpr float joinDistance = 0.3f;
/// The bending part is drawn as a grid of this many points each way.
constexpr int gridColumns = 6, gridRows = 10;
const char* const neckName = "脖子";

} // namespace

REGISTER_COMPONENT(SpellGaodaPage);
REGISTER_COMPONENT(GaodaPieceController);

void SpellGaodaPage::OnCreate()
{
    board = node->Find("board");
}

void SpellGaodaPage::OnUpdate()
{
    if (clearCount == partCount && !allClear)
        allClear = true;
    if (!canSpell && board && board->ChildCount() == 0) {
        canSpell = true;
        board->ShiftBy({-aside, 0, 0}, boardSeconds, Space::Local).OnComplete(this, [this] {
            if (board)
                board->Destroy();
        });
    }
    // The room, the robot waiting to be shown, and one assembly: the kit is complete.
    if (node->ChildCount() == 3 && node->Child(1)->name != "board" && !isWin) {
        // Each join takes one child from the page node: room, robot and eleven loose parts are 13,
        // and ten joins leave 3. Set before Finish starts, the flag blocks new presses and a
        // second start.
        isWin = true;
        Start(Finish(node->Child(2)));
    }
}

Routine SpellGaodaPage::Finish(Ref<Node> assembly)
{
    co_await assembly->MoveTo(Vec3(0, 0, assembly->Position().z), finishSeconds);
    const Ref<Node> robot = node->Find("robot");
    robot->SetActive(true);
    assembly->SetActive(false);
    co_await robot->Get<Skeleton>()->Play("animation");
    Win();
}

void GaodaPieceController::Describe(Fields& fields)
{
    fields("target", target);
    fields("subTarget", subTarget);
    fields("targetRotate", targetRotate);
}

void GaodaPieceController::OnCreate()
{
    mr = node->Get<MeshView>();
    page = node->GetAbove<SpellGaodaPage>();
    originalRotate = node->Angles();
    originalPos = node->Position();
    originalZ = originalPos.z;
    // A grid that bends, over the picture, about the gate at the pivot.
    mr->FitGrid(gridColumns, gridRows);
}

// Climbs from carrier to carrier and stops at the part directly under the page node. A part still
// on the sprue is its own head.
Ref<GaodaPieceController> GaodaPieceController::Head()
{
    Ref<GaodaPieceController> part(this);
    while (part->isFall && part->node->Parent() != page->node)
        if (const auto above = part->node->Parent()->Get<GaodaPieceController>())
            part = above;
        else
            break;
    return part;
}

void GaodaPieceController::MoveStart()
{
    const auto head = Head();
    head->posDelta = Vec2(head->node->Position()) - pointer;
}

void GaodaPieceController::Move()
{
    const auto head = Head();
    const Vec3 from = head->node->Position();
    const Vec2 to = pointer + head->posDelta;
    const Vec2 step = Vec2(to) - Vec2(from);
    // Limits the step by time: at 1/60 s a call moves the assembly by at most 1 unit.
    const float most = mostSpeed * Time::Delta();
    const Vec2 moved = Length(step) > most ? step / Length(step) * most : step;
    head->node->SetPosition(Vec3(Reach::Nearest(head->node, Vec2(from) + moved), from.z));
}

void GaodaPieceController::SetBend(float moveX, float moveY)
{
    mr->material.Set("_MoveX", moveX);
    mr->material.Set("_MoveY", moveY);
}

void GaodaPieceController::OnColliderPress(const PointerEvent& event)
{
    if (page->isWin || isAnim || IsGameLevelPaused())
        return;
    isHeld = true;
    pointer = event.WorldPosition();
    if (!isOk)
        node->SetZ(heldZ);
    Audio().CheckEff("jimudeng");
    MoveStart();
    startPos = pointer;
    // A loose part counts as down only once it has turned to targetRotate, so, the neck aside, it
    // can't join before then. A part on the sprue or already joined counts at once.
    if (isFall && !isOk) {
        node->KillTweens();
        node->RotateTo(targetRotate, turnSeconds).OnComplete(this, [this] { isDown = true; });
    } else {
        Audio().CheckEff("zizi");
        isDown = true;
    }
}

void GaodaPieceController::OnColliderDrag(const PointerEvent& event)
{
    if (!isHeld || isAnim || IsGameLevelPaused())
        return;
    pointer = event.WorldPosition();
    if (isFall) {
        Move();
        return;
    }
    // Pulled sideways the part bends sideways, mirrored when pulled upwards; any pull also bends it down.
    const Vec2 pull = pointer - startPos;
    // A pull of (0.8, 0.2) gives -0.5 sideways, mirrored and clamped, and -0.2 downwards.
    SetBend(std::clamp(pull.y > 0 ? -pull.x : pull.x, -mostBend, mostBend),
            std::clamp(-std::abs(pull.y), -mostBend, 0.f));
}

void GaodaPieceController::OnUpdate()
{
    if (!isFall) {
        // Only the finger snaps a part: one let go at the limit, still springing back, stays on the sprue, where
        // snapping would leave it loose without the release that sends it aside.
        const bool atLimit =
            std::abs(mr->material.Float("_MoveX")) >= mostBend || mr->material.Float("_MoveY") <= -mostBend;
        if (isDown && atLimit) {
            timer += Time::Delta();
            if (timer > snapSeconds)
                SnapOff();
        } else {
            timer = 0;
        }
    }
    // The last part raises clearCount while still moving out; waiting for isAnim lets it get there
    // before it turns back.
    if (page->allClear && !ctrlOnece2 && !isAnim) {
        ctrlOnece2 = true;
        isAnim = true;
        node->ShiftBy({-aside, 0, 0}, asideSeconds, Space::Local).OnComplete(this, [this] { isAnim = false; });
    }
    if (isOk || !page->allClear)
        return;
    const auto near = [this](const Ref<Node>& marker) {
        return marker && Distance(Vec2(node->Position()), Vec2(marker->Position())) < joinDistance;
    };
    // The neck joins whenever it lies near its marker, held or not; the other parts must be held,
    // and their carrier must be off the sprue.
    if (node->name == neckName) {
        if (near(target))
            Join(target, originalZ);
        return;
    }
    const Ref<Node> carrier = target ? target->Parent() : subTarget ? subTarget->Parent() : Ref<Node>{};
    const auto carrierPart = carrier ? carrier->Get<GaodaPieceController>() : Ref<GaodaPieceController>{};
    if (!isFall || !isDown || !carrierPart || !carrierPart->isFall)
        return;
    if (near(target)) {
        Join(target, originalZ);
        Vibrate(15, 0, 0.8f, 0.8f);
    } else if (near(subTarget)) {
        Join(subTarget, heldZ);
        Vibrate(15, 0, 0.8f, 0.8f);
    }
}

void GaodaPieceController::SnapOff()
{
    isFall = true;
    Audio().StopEFF("zizi");
    Vibrate(15, 0, 0.8f, 0.6f);
    Audio().PlayEFF("jimudada");
    node->SetParent(page->node);
    Stop("spring");
    Start("spring", SpringBack());
    node->KillTweens();
    node->RotateTo(targetRotate, turnSeconds);
}

void GaodaPieceController::Join(Ref<Node> marker, float z)
{
    const Vec3 at = marker->Position();
    node->SetPosition(Vec3(at.x, at.y, z));
    node->SetParent(marker->Parent());
    isOk = true;
    // The carrier's head now leads the drag, so the grab offset is measured again; an old one
    // would make the assembly jump at the next drag.
    MoveStart();
    marker->Destroy();
    if (marker == target)
        target = {};
    else
        subTarget = {};
    Audio().PlayEFF("jimudala");
}

Routine GaodaPieceController::SpringBack()
{
    const float fromX = mr->material.Float("_MoveX"), fromY = mr->material.Float("_MoveY");
    // At rate 20 the bend is gone in about 1/20 s. The loop stops short of t = 1, hence the exact
    // zero after it.
    for (float t = 0; t < 1; t += Time::Delta() * springRate) {
        SetBend(std::lerp(fromX, 0.f, t), std::lerp(fromY, 0.f, t));
        co_await NextFrame();
    }
    SetBend(0, 0);
}

void GaodaPieceController::OnColliderRelease(const PointerEvent&)
{
    // Cleared even when the release is then ignored, so a later drag can't act on an old press.
    const bool wasHeld = std::exchange(isHeld, false);
    if (!wasHeld || page->isWin || isAnim)
        return;
    node->SetZ(originalZ);
    isDown = false;
    Audio().StopEFF("zizi");
    if (!isFall) {
        Stop("spring");
        Start("spring", SpringBack());
        return;
    }
    // A part directly under the page turns back to its sprue angles, with whatever is joined to
    // it; one carried by another keeps its turn.
    if (node->Parent() == page->node) {
        node->KillTweens();
        node->RotateTo(originalRotate, turnSeconds);
    }
    // Only the first release sends a part aside, measured from its place on the sprue and not from
    // where it was dropped, so each part adds to clearCount once.
    if (!ctrlOnece) {
        ctrlOnece = true;
        isAnim = true;
        node->MoveTo(originalPos + Vec3(aside, 0, 0), asideSeconds).OnComplete(this, [this] { isAnim = false; });
        ++page->clearCount;
    }
}

} // namespace game
