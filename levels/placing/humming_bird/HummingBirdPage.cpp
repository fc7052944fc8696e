/*
 * Lets the player slide parts along curved grooves and turn gears, and checks for the win whenever
 * a piece is let go right. A sliding part turns its control points into a fixed list of stops at
 * the start, follows the finger from stop to stop, and is judged by the index of its stop. A gear
 * records the finger in OnDrag, turns in OnUpdate and is judged in OnPointerUp by its folded
 * angle. A carried gear depends on its carrier's isOk, so the carrier has to be judged first and
 * then has its gear judged again.
 */
#include "levels/placing/humming_bird/HummingBirdPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float stepSeconds = 0.1f;
/// The groove's rasp dies away once the finger has rested this long.
constexpr float quietAfter = 0.2f;
/// A gear let go nearer than this to its right rotation is right.
constexpr float rightWithin = 2;
constexpr float snapSeconds = 0.1f;
/// The teeth tick once the gear has turned this far since the last tick.
constexpr float tickEvery = 5;

} // namespace

REGISTER_COMPONENT(HummingBirdPage);
REGISTER_COMPONENT(HummingBirdLineController);
REGISTER_COMPONENT(HummingBirdPieceController);

void HummingBirdPage::OnCreate()
{
    root = node->Find("Root");
}

void HummingBirdPage::CheckWin()
{
    // Pieces that are switched off in the scene are left out, so they cannot block the win.
    for (const Ref<HummingBirdLineController>& part : root->GetInSubtree<HummingBirdLineController>())
        if (part->node->IsActiveInTree() && !part->isOk)
            return;
    for (const Ref<HummingBirdPieceController>& gear : root->GetInSubtree<HummingBirdPieceController>())
        if (gear->node->IsActiveInTree() && !gear->isOk)
            return;
    Win();
}

void HummingBirdPage::StopRBMove()
{
    for (const Ref<Node>& child : root->Children())
        if (child->Get<HummingBirdPieceController>())
            if (const Ref<Body2D> body = child->Get<Body2D>()) {
                body->velocity = Vec2(0);
                body->angularVelocity = 0;
            }
}

Vec2 HummingBirdLineController::Bezier(const std::vector<Vec2>& points, float ratio)
{
    if (points.empty())
        return Vec2(0);
    ratio = std::clamp(ratio, 0.f, 1.f);
    std::vector<Vec2> level = points;
    while (level.size() > 1) {
        // Each pass blends neighbours and leaves one point fewer, until one remains. Working in
        // place is fine because level[i + 1] is read before it is overwritten. With (0,0), (10,0),
        // (10,10) at ratio 0.5, the passes give (5,0), (10,5) and then (7.5,2.5).
        for (std::size_t i = 0; i + 1 < level.size(); ++i)
            level[i] = level[i] + (level[i + 1] - level[i]) * ratio;
        level.pop_back();
    }
    return level.front();
}

void HummingBirdLineController::Describe(Fields& fields)
{
    fields("bezierSegNum", bezierSegNum);
    fields("startSeg", startSeg);
    fields("okSeg", okSeg);
}

void HummingBirdLineController::OnCreate()
{
    page = node->GetAbove<HummingBirdPage>();
}

void HummingBirdLineController::OnStart()
{
    std::vector<Vec2> points;
    for (const Ref<Node>& point : page->node->Find("Root/" + node->name + "Line")->Children())
        points.emplace_back(point->Position());
    path.clear();
    // The stops are even in ratio, not in distance along the curve: ten stops lie at 0, 1/9, 2/9
    // and so on to 1. A single stop takes ratio 0, which avoids dividing by zero.
    for (int j = 0; j < bezierSegNum; ++j)
        path.push_back(Bezier(points, bezierSegNum > 1 ? static_cast<float>(j) / (bezierSegNum - 1) : 0.f));
    startSeg = std::clamp(startSeg, 0, bezierSegNum - 1);
    node->SetPosition(Vec3(path[startSeg], 0));
    // The part stands at its starting stop, so that is where a press and release without a drag judges it.
    chooseIndex = startSeg;
}

void HummingBirdLineController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    isOk = false;
    isDown = true;
    lastIndex = chooseIndex;
    Vibrate(15, 0, 0.8f, 1);
    timer = 0;
    isPlaySfx = false;
}

void HummingBirdLineController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused() || path.empty())
        return;
    const Vec2 p = event.WorldPosition() + posDelta;
    int nearest = 0;
    // All stops are compared, so a fast finger can skip some; on a tie the earlier stop is kept.
    for (int j = 1; j < static_cast<int>(path.size()); ++j)
        if (Distance(path[j], p) < Distance(path[nearest], p))
            nearest = j;
    chooseIndex = nearest;
    if (!isPlaySfx) {
        isPlaySfx = true;
        Audio().PlayEFF("huagui");
    }
    timer = 0;
    if (chooseIndex != lastIndex) {
        lastIndex = chooseIndex;
        // The step under way is dropped first, so that two moves do not pull the part towards
        // different stops.
        node->KillTweens();
        node->MoveTo(Vec3(path[chooseIndex], 0), stepSeconds);
    }
}

void HummingBirdLineController::OnUpdate()
{
    if (!isDown)
        return;
    timer += Time::Delta();
    if (timer > quietAfter)
        Audio().StopEFF("huagui");
}

void HummingBirdLineController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    isDown = false;
    // Judged by the chosen stop and not by the node's position, since the last step may still be
    // moving the part.
    if (chooseIndex == okSeg) {
        isOk = true;
        page->CheckWin();
    }
    Vibrate(15, 0, 0.8f, 0.3f);
    Audio().StopEFF("huagui");
}

void HummingBirdPieceController::Describe(Fields& fields)
{
    fields("needLockRotate", needLockRotate);
    fields("okAngle", okAngle);
}

void HummingBirdPieceController::OnCreate()
{
    page = node->GetAbove<HummingBirdPage>();
    rb = node->Get<Body2D>();
}

float HummingBirdPieceController::Misalignment() const
{
    // Folded, so that -350 stands as near to 10 as 370 does.
    return DeltaAngle(okAngle, rb->Rotation());
}

void HummingBirdPieceController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isOk = false;
    node->KillTweens();
    // A carrier had its rotation frozen at its last release and could not turn otherwise.
    rb->Unfreeze();
    startDirection = event.WorldPosition() - Vec2(node->Position());
    isDown = true;
    originAngle = rb->Rotation();
    currentMousePos = event.position;
    Vibrate(15, 0, 0.8f, 1);
}

void HummingBirdPieceController::OnDrag(const PointerEvent& event)
{
    // Only the screen position is kept; OnUpdate does the turning, so the gear is held to the
    // finger in every frame, even when the finger rests.
    currentMousePos = event.position;
}

void HummingBirdPieceController::OnUpdate()
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    if (isDown) {
        PointerEvent at;
        at.position = currentMousePos;
        // The angle is measured from the direction at the press, not added up step by step, so
        // errors do not build up. It is signed: from 40, a finger circled by 200 degrees reads as
        // -160 and gives -120 rather than 240, the same stand once Misalignment folds it.
        const float a = SignedAngle(startDirection, at.WorldPosition() - Vec2(node->Position()));
        const float rotation = rb->Rotation();
        if (rotation < startAngle - tickEvery || rotation > startAngle + tickEvery) {
            Audio().CheckEff("chilun" + std::to_string(Random::Int(1, 4)));
            startAngle = rotation;
        }
        // Set at once rather than at the next physics step, so that a release in the very next frame judges the
        // gear where the finger left it, and a carrier frozen there does not lose the last of the turn.
        rb->SetRotation(originAngle + a);
    }
    // Checked whether or not this gear is held, because turning a carrier takes its gear round
    // too, and that gear must then stop counting.
    if (std::abs(Misalignment()) > rightWithin)
        isOk = false;
}

void HummingBirdPieceController::OnPointerUp(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    page->StopRBMove();
    isDown = false;
    if (std::abs(Misalignment()) < rightWithin) {
        const Ref<HummingBirdPieceController> carrier = node->Parent()->Get<HummingBirdPieceController>();
        // A gear that locks is judged on its own; any other needs a parent gear that is already
        // right, however well it is aligned itself.
        if (needLockRotate || (carrier && carrier->isOk)) {
            isOk = true;
            page->CheckWin();
            // The shortest way: a snap from 370 to 10 would sweep a whole turn of wrong angles.
            const float rotation = rb->Rotation();
            // The misalignment is taken off the unfolded rotation: with okAngle 10, a gear at
            // 371.5 is 1.5 off and settles at 370. The lock waits for the end of the snap.
            rb->RotateTo(rotation - Misalignment(), snapSeconds).OnComplete(this, [this] {
                if (needLockRotate)
                    rb->freezeRotation = true;
            });
            // The carried gear may have been set level earlier, when its carrier was still wrong,
            // so it is judged again now. This has to come after isOk is set above, as the carried
            // gear reads it.
            if (needLockRotate && node->ChildCount() > 0)
                if (const Ref<HummingBirdPieceController> carried = node->Child(0)->Get<HummingBirdPieceController>())
                    carried->OnPointerUp(event);
        }
    } else if (needLockRotate) {
        // Let go at a wrong angle, a carrier is locked at once where it stands.
        rb->freezeRotation = true;
    }
    Vibrate(15, 0, 0.8f, 0.3f);
}

} // namespace game
