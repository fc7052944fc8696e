/*
 * Carries plugs by the finger into sockets and wins once each plug sits in a socket of its own
 * colour. The pointer handlers record the finger and switch the body between held and frozen;
 * OnUpdate then moves the plug, stretches a seated one or pulls it out. Trigger contacts lead to
 * SeatIn: at the second socket contact while the plug is held, or from OnPhysicsStep once it is
 * let go. SeatIn sets the seat that IsTaken reads for other plugs, starts the move and has the
 * page check for the win.
 */
#include "levels/placing/matching_plugin/MatchingPluginPage.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// How far to the left of where it went in a finger pulls a plug out, in pixels.
constexpr float pullOutPixels = 80;
/// How far the finger must move away from the cable's start in a frame to stretch it audibly, in world units.
constexpr float stretchStep = 0.1f;

/// The part of a name between its index-th and the next "_": its colour first, then its kind.
std::string_view Part(std::string_view name, int index)
{
    // Each turn cuts off one leading part: for "Red_Socket" and index 1, "Red_" goes and "Socket"
    // is left. A name with too few parts gives an empty view.
    for (; index > 0; --index) {
        const std::size_t cut = name.find('_');
        if (cut == std::string_view::npos)
            return {};
        name.remove_prefix(cut + 1);
    }
    return name.substr(0, name.find('_'));
}

bool IsSocketName(std::string_view name)
{
    return Part(name, 1) == "Socket";
}

/// Distances are taken in the x-y plane, whatever the depths.
float Distance2D(Vec2 a, Vec2 b)
{
    return glm::distance(a, b);
}

} // namespace

REGISTER_COMPONENT(MatchingPluginPage);
REGISTER_COMPONENT(MatchingPlugPlugController);
REGISTER_COMPONENT(MatchingPlugSocketController);

void MatchingPluginPage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<Node>& child : node->Children())
        if (child->name.find("Plug") != std::string::npos)
            if (const Ref<MatchingPlugPlugController> plug = child->Get<MatchingPlugPlugController>(); !plug->isOk)
                return;
    Win();
}

bool MatchingPluginPage::IsTaken(const Ref<Node>& socket, const MatchingPlugPlugController* asker) const
{
    for (const Ref<Node>& child : node->Children())
        if (const Ref<MatchingPlugPlugController> plug = child->Get<MatchingPlugPlugController>())
            if (plug.Get() != asker && plug->isPlugin && plug->seat == socket)
                return true;
    return false;
}

void MatchingPlugPlugController::Describe(Fields& fields)
{
    fields("startPos", startPos);
    fields("midPos", midPos);
    fields("endPos", endPos);
    fields("targetSockets", targetSockets);
    fields("keepDistance", keepDistance);
    fields("lr", lr);
}

void MatchingPlugPlugController::OnCreate()
{
    page = node->GetAbove<MatchingPluginPage>();
    bone = node->Find("bone_1/bone_2");
    originBoneLocalPos = bone->LocalPosition();
    rb = node->Get<Body2D>();
}

void MatchingPlugPlugController::RenderLine()
{
    if (lr)
        lr->Render();
}

void MatchingPlugPlugController::OnUpdate()
{
    // Drawn before the win test: SeatIn reports the win while the last plug is still sliding in,
    // and its cable has to follow.
    RenderLine();
    if (page->IsWin)
        return;
    FaceNearest();
    if (!isDown)
        return;
    if (isPlugin) {
        // Screen pixels, counted from where the finger was at the seating or at the latest press.
        // With pluginPos.x at 500, a finger at 430 stretches the back, and one at 415 pulls the
        // plug out.
        const float dx = pointPos.x - pluginPos.x;
        if (dx < 0)
            bone->SetPosition(fingerPoint + bonePosDelta);
        if (dx < -pullOutPixels)
            PullOut();
        return;
    }
    const float d = Distance2D(fingerPoint, startPos->Position());
    if (d > lastDistance + stretchStep) {
        Vibrate(5, 0, Random::Float(0.2f, 0.4f), Random::Float(0.2f, 0.4f));
        Audio().CheckEff(fmt::format("diaoyuda{}", Random::Int(1, 3)), 1, 0.5f);
    }
    lastDistance = d;
    rb->MovePosition(Reach::Nearest(node, fingerPoint + posDelta));
}

void MatchingPlugPlugController::FaceNearest()
{
    int index = 0;
    float nearest = Distance2D(node->Position(), targetSockets[0]->Position());
    for (int i = 1; i < static_cast<int>(targetSockets.size()); ++i)
        if (const float d = Distance2D(node->Position(), targetSockets[i]->Position()); d < nearest) {
            nearest = d;
            index = i;
        }
    float angle = targetSockets[index]->Angle();
    if (angle > 180)
        angle -= 360;
    // A new nearest socket starts a turn of 0.1 seconds, for which the rotation must be free;
    // animEnd holds back the direct setting below until the turn is done. While the nearest socket
    // stays the same, the plug is just kept at its angle.
    if (index != lastIndex) {
        animEnd = false;
        rb->Unfreeze();
        rb->KillTweens();
        rb->RotateTo(angle, 0.1f).OnComplete(this, [this] {
            animEnd = true;
            rb->freezeRotation = true;
        });
    } else if (animEnd) {
        node->SetAngle(angle);
    }
    lastIndex = index;
}

// isDown is left as it is, so the finger goes on carrying the plug from the next frame. With
// triggerCount back at zero, a held plug needs two new socket contacts before it seats again.
void MatchingPlugPlugController::PullOut()
{
    Audio().PlayEFF("chatoubachu");
    Start("ResetBonePosCoroutine", ResetBonePosCoroutine());
    rb->KillTweens();
    node->KillTweens();
    isOk = false;
    isPlugin = false;
    seat = {};
    rb->freezeRotation = true;
    triggerCount = 0;
}

void MatchingPlugPlugController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    pointPos = event.position;
    fingerPoint = event.WorldPosition();
    lastDistance = Distance2D(fingerPoint, startPos->Position());
    isDown = true;
    // Letting go froze the position as well; a dragged plug needs it free, with just the rotation
    // locked.
    rb->FreezeOnlyRotation();
    rb->type = BodyType::Dynamic;
    if (isPlugin) {
        // The 80 pixels are counted anew from this press, so earlier pulls that were too short do
        // not add up.
        pluginPos = pointPos;
        bonePosDelta = Vec2(bone->Position()) - fingerPoint;
    }
    posDelta = Vec2(node->Position()) - fingerPoint;
}

void MatchingPlugPlugController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    pointPos = event.position;
    fingerPoint = event.WorldPosition();
}

void MatchingPlugPlugController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    rb->FreezeAll();
    rb->type = BodyType::Kinematic;
    isDown = false;
    if (isPlugin)
        Start("ResetBonePosCoroutine", ResetBonePosCoroutine());
}

bool MatchingPlugPlugController::IsFreeSocket(const Ref<Node>& socket) const
{
    return IsSocketName(socket->name) && std::ranges::find(touching, socket) != touching.end() &&
           !page->IsTaken(socket, this);
}

void MatchingPlugPlugController::OnTriggerBegin(const Contact2D& other)
{
    const Ref<Node> x = other.node;
    // The list is kept up before the tests below, because IsFreeSocket relies on it even for
    // contacts made while the plug was not held or was already seated.
    if (IsSocketName(x->name))
        touching.push_back(x);
    if (page->IsWin || !isDown || isPlugin || x->name.find('_') == std::string::npos)
        return;
    recordColl = x;
    if (!IsSocketName(x->name))
        return;
    // The first socket contact gives 1 and waits; the second gives 2 and may seat the plug.
    if (++triggerCount < 2)
        return;
    // A plug goes only into a socket that no other plug holds.
    if (IsFreeSocket(x))
        SeatIn(x);
}

void MatchingPlugPlugController::OnTriggerStay(const Contact2D&)
{
    isStay = true;
}

void MatchingPlugPlugController::OnTriggerEnd(const Contact2D& other)
{
    // One entry goes for one contact, so a socket touched by two pairs of areas stays listed until
    // both have ended.
    if (const auto it = std::ranges::find(touching, other.node); it != touching.end())
        touching.erase(it);
    if (page->IsWin)
        return;
    // Leaving an area of whatever kind resets the count, stops a seating move and takes the plug
    // out of its seat.
    triggerCount = 0;
    moveCo.Stop();
    if (isPlugin) {
        isOk = false;
        isPlugin = false;
        seat = {};
        rb->freezeRotation = true;
    }
}

void MatchingPlugPlugController::OnPhysicsStep()
{
    // A plug let go while resting in a socket's mouth goes in, but only into a free socket that it still touches:
    // the socket it last met may be far away by now, or taken.
    if (isStay && !isPlugin && !isDown && triggerCount != 1 && recordColl && IsFreeSocket(recordColl))
        SeatIn(recordColl);
    isStay = false;
}

void MatchingPlugPlugController::SeatIn(const Ref<Node>& socket)
{
    isPlugin = true;
    seat = socket;
    pluginPos = pointPos;
    bonePosDelta = Vec2(bone->Position()) - fingerPoint;
    moveCo.Stop();
    Audio().PlayEFF("chatouchashang");
    moveCo = Start(Move2TargetCoroutine(socket->Position()));
    Vibrate(15, 0, 0.8f, 0.6f);
    // "Red_Plug" in "Teal_Socket" compares "Red" with "Teal": the plug is seated but not isOk, and
    // it holds that socket until it comes out.
    if (Part(node->name, 0) == Part(socket->name, 0)) {
        isOk = true;
        page->CheckWin();
    } else {
        isOk = false;
    }
}

void MatchingPlugPlugController::OnCollisionBegin(const Contact2D& other)
{
    if (isDown && !isPlugin && other.node->name.find("Socket") == std::string::npos)
        Audio().PlayEFF("jizhuangxiangpengzhuang", 1, 0.3f);
}

Routine MatchingPlugPlugController::Move2TargetCoroutine(Vec2 targetPos)
{
    const Vec2 origin = node->Position();
    float timer = 0;
    // A plug let go is frozen where it lies; the move into the socket carries it all the same.
    rb->FreezePosition(false);
    // The timer grows by 6 a second, so the mix reaches the target after about a sixth of a
    // second, and the clamp holds it there. The loop ends by the distance still left, not by the
    // timer.
    while (Distance2D(node->Position(), targetPos) > keepDistance) {
        timer += 6 * Time::stepSeconds;
        rb->MovePosition(glm::mix(origin, targetPos, std::clamp(timer, 0.f, 1.f)));
        co_await NextStep();
    }
    rb->FreezeAll();
}

Routine MatchingPlugPlugController::ResetBonePosCoroutine()
{
    const Vec3 from = bone->LocalPosition();
    for (float timer = 0; timer < 1;) {
        timer += 10 * Time::Delta();
        bone->SetLocalPosition(glm::mix(from, originBoneLocalPos, std::clamp(timer, 0.f, 1.f)));
        if (timer < 1)
            co_await NextFrame();
    }
}

void MatchingPlugSocketController::OnCreate()
{
    start = node->Find("start");
    mid = node->Find("mid");
    end = node->Find("end");
    if (!line)
        line = node->Get<Line>();
}

} // namespace game
