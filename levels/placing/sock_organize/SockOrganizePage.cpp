/*
 * Lets socks be pulled off their pegs and swapped until the two on each hanger match. A press
 * claims the page's currentObj; the drag first stretches the toe bone, and once it is pulled far
 * enough the whole sock follows the finger. The release springs the toe back, swaps with the sock
 * under the finger, or returns the sock to its peg. isAnim shuts out the pointer until the sock
 * has landed, and pairs are judged by which peg is a sock's parent.
 */
#include "levels/placing/sock_organize/SockOrganizePage.h"

#include "engine/input/CanvasPointer.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// How far either way of straight down the toe may be pulled, in degrees.
constexpr float coneDegrees = 10;
/// How far the toe is pulled, in world units, before the sock comes off.
constexpr float comeOff = 1.5f;
constexpr int heldOrder = 20;
constexpr int hangingOrder = 9;

// Pegs are named "Sock" as well, so the controller is what tells a sock from its peg.
bool IsSock(const Ref<Node>& node)
{
    return node->name.starts_with("Sock") && node->Get<SockOrganizeController>();
}

} // namespace

REGISTER_COMPONENT(SockOrganizePage);
REGISTER_COMPONENT(SockOrganizeClip);
REGISTER_COMPONENT(SockStretch);
REGISTER_COMPONENT(SockOrganizeController);

void SockOrganizePage::CheckWin()
{
    for (const Ref<Node>& child : node->Children())
        if (const Ref<SockOrganizeClip> clip = child->Get<SockOrganizeClip>(); clip && !clip->IsCurrentClipOk())
            return;
    Win();
}

void SockOrganizeClip::OnCreate()
{
    sock01 = node->Find("Clip01/Sock");
    sock02 = node->Find("Clip02/Sock");
}

// The counts are tested before Child(0) is read. Halfway through a swap one peg holds two socks
// and the other none, so the counts also keep a win from being found too early.
bool SockOrganizeClip::IsCurrentClipOk() const
{
    return sock01->ChildCount() == 1 && sock02->ChildCount() == 1 && sock01->Child(0)->name == sock02->Child(0)->name;
}

void SockStretch::OnCreate()
{
    toe = node->Find("bone_1");
    cuff = node->Find("bone_2");
    picture = node->Find("picture");
    restSpan = Vec2(toe->LocalPosition() - cuff->LocalPosition());
}

// Turns and scales the picture by how the span between the bones differs from its rest. A rest
// span of (0, -2) pulled to (0, -3) gives no turn and a scale of 1.5. The bones must lie apart at
// rest, since that length is the divisor.
void SockStretch::OnLateUpdate()
{
    const Vec2 span(toe->LocalPosition() - cuff->LocalPosition());
    picture->SetLocalPosition(Vec2(cuff->LocalPosition()));
    const float turn = glm::degrees(std::atan2(span.y, span.x) - std::atan2(restSpan.y, restSpan.x));
    picture->SetAngle(turn, Space::Local);
    picture->SetScale(Vec2(1, Length(span) / Length(restSpan)));
}

void SockOrganizeController::OnCreate()
{
    page = node->GetAbove<SockOrganizePage>();
    uIDepth = UIDepth::Of(node);
    img = node->Get<Graphic>();
    boneMain = node->Find("Sock/bone_1");
    boneSub = node->Find("Sock/bone_2");
}

void SockOrganizeController::OnStart()
{
    boneMainLocalOriginPos = Vec3(Vec2(boneMain->LocalPosition()), 0);
    boneSubLocalOriginPos = Vec3(Vec2(boneSub->LocalPosition()), 0);
    boneDelta = Vec2(boneMainLocalOriginPos - boneSubLocalOriginPos);
    boneMainOriginPos = Vec2(boneMain->Position());
}

void SockOrganizeController::ResetBones()
{
    boneMain->KillTweens();
    boneSub->KillTweens();
    boneMain->SetLocalPosition(boneMainLocalOriginPos);
    boneSub->SetLocalPosition(boneSubLocalOriginPos);
}

void SockOrganizeController::OnPointerDown(const PointerEvent& event)
{
    if (isAnim || page->currentObj || IsGameLevelPaused())
        return;
    page->currentObj = node;
    // Off while the sock is held, so that it does not hide the sock beneath from the search in
    // OnPointerUp.
    img->catchesPointer = false;
    isDragSock = true;
    isDown = true;
    boneMain->KillTweens();
    const Vec2 pointer = event.WorldPosition();
    posDelta = Vec2(boneMain->Position()) - pointer;
    selfPosDelta = Vec2(node->Position()) - pointer;
    startPos = Vec3(pointer, 0);
    // Taken anew at the press, because the sock may hang on another peg than at the start.
    boneMainOriginPos = Vec2(boneMain->Position());
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("zizi");
}

// Keeps the height and moves the point sideways to the nearer edge of the cone. One unit below the
// rest the edges lie about 0.18 to either side, so a toe 0.5 to the right comes back to 0.18. A
// point above the rest gives the rest itself.
Vec2 SockOrganizeController::NearestPoint(Vec2 point) const
{
    const Vec2 origin = boneMainOriginPos;
    if (point.y > origin.y)
        return origin;
    const float half = glm::radians(coneDegrees);
    const Vec2 left(-std::sin(half), -std::cos(half)), right(std::sin(half), -std::cos(half));
    const float drop = point.y - origin.y;
    const float leftX = origin.x + drop * (left.x / left.y), rightX = origin.x + drop * (right.x / right.y);
    return {std::abs(leftX - point.x) < std::abs(rightX - point.x) ? leftX : rightX, point.y};
}

void SockOrganizeController::OnDrag(const PointerEvent& event)
{
    if (isAnim || !isDown || page->currentObj != node || IsGameLevelPaused())
        return;
    const Vec2 pointer = event.WorldPosition();
    if (!isDragSock) {
        node->SetPosition(Vec3(pointer + selfPosDelta, 0));
        Reach::Keep(node);
        node->SetZ(0, Space::Anchored);
        return;
    }
    Vec2 toe = pointer + posDelta;
    const Vec2 pull = boneMainOriginPos - toe;
    // Within the cone: no more than its half angle from straight up, seen from the toe.
    const bool inCone =
        Length(pull) > 0 && glm::degrees(std::acos(std::clamp(pull.y / Length(pull), -1.f, 1.f))) <= coneDegrees;
    if (!inCone)
        toe = NearestPoint(toe);
    boneMain->SetPosition(Vec3(toe, 0));
    // Measured after the toe is held to the cone, so a sideways pull alone does not take the sock
    // off.
    if (Distance(toe, boneMainOriginPos) <= comeOff)
        return;

    boneSub->KillTweens();
    const Vec2 moved = pointer - Vec2(startPos);
    // The cuff springs after the toe until the sock has its resting shape again, only lower. The
    // bones then go back to rest and the node takes over the shift: with the pointer 1.6 down
    // since the press, the node drops 1.6. selfPosDelta grows by the same amount, or the next drag
    // would undo it.
    boneSub->MoveTo(Vec2(boneMain->LocalPosition()) - boneDelta, 0.2f, Space::Local)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this, moved] {
            ResetBones();
            selfPosDelta += moved;
            node->SetPosition(Vec3(Vec2(node->Position()) + moved, 0));
        });
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    Vibrate(15, 0, 0.8f, 1);
    isDragSock = false;
    selfPosDelta = Vec2(node->Position()) - pointer;
    Audio().StopEFF("zizi");
}

void SockOrganizeController::OnPointerUp(const PointerEvent& event)
{
    if (isAnim || !isDown || page->currentObj != node)
        return;
    page->currentObj = nullptr;
    Vibrate(15, 0, 0.8f, 0.4f);
    isDown = false;
    isAnim = true;
    if (isDragSock) {
        boneMain->KillTweens();
        boneMain->MoveTo(Vec3(boneMainOriginPos, 0), 0.15f).SetEase(Ease::OutBack).OnComplete(this, [this] {
            isAnim = false;
        });
        img->catchesPointer = true;
        Audio().StopEFF("zizi");
        return;
    }
    Ref<Node> other;
    // The node hit may be a part inside a sock, so the search climbs through its parents.
    for (Ref<Node> hit = FrontNodeAt(event.position, page->node); hit && !other; hit = hit->Parent())
        if (hit != node && IsSock(hit))
            other = hit;
    if (other) {
        // Both pegs are read before either sock changes parent.
        const Ref<Node> ownPeg = node->Parent(), otherPeg = other->Parent();
        other->Get<SockOrganizeController>()->MoveToParent(ownPeg);
        MoveToParent(otherPeg);
        img->catchesPointer = true;
        // Looked up after the swap, so this is the hanger the held sock has just joined.
        const Ref<SockOrganizeClip> clip = node->GetAbove<SockOrganizeClip>();
        Audio().PlayEFF(clip && clip->IsCurrentClipOk() ? "ding" : "yifu2");
        return;
    }
    MoveToParent(node->Parent());
    img->catchesPointer = true;
    Audio().StopEFF("zizi");
}

void SockOrganizeController::MoveToParent(Ref<Node> parent)
{
    node->SetParent(parent);
    node->KillTweens();
    // The order drops only on landing, so that the sock passes in front of the others on its way.
    node->MoveTo(Vec2(0, 0), 0.2f, Space::Anchored).OnComplete(this, [this] {
        uIDepth->SetOrder(SortingLayer::GameUI, hangingOrder);
        isAnim = false;
    });
    node->RotateTo(0, 0.2f);
    ResetBones();
    page->CheckWin();
}

} // namespace game
