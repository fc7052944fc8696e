/*
 * Snaps dragged plugs into free sockets, kicks a wrongly placed one out after a second and wins
 * once all four sit in their own. The pointer handlers move the plug, while trigger contacts
 * decide on seating and unseating, so a drag by itself frees no socket. SeatIn and Unseat keep the
 * plug's seat and the page's list of used sockets in step, and the page's OnUpdate polls isOk of
 * the four plugs.
 */
#include "levels/placing/multi_plug/MultiPlugPage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

const std::string socketMark = "socket";
/// How near a plug must come to a socket's middle to be taken, in world units.
constexpr float seatDistance = 0.5f;
/// A seated plug rests exactly `seatDistance` below its socket, so it comes out only a little farther than that:
/// rounding alone must never throw it out.
constexpr float unseatDistance = seatDistance + 0.05f;
constexpr float heldZ = -5;
constexpr float restZ = -1;
constexpr float heldScale = 1.15f;

bool IsSocket(const std::string& name)
{
    return name.size() >= socketMark.size() && name.starts_with(socketMark);
}

// Depth is left out, as it changes while a plug is held and must not count towards the seating
// distance.
float Distance2D(const Ref<Node>& a, const Ref<Node>& b)
{
    return glm::distance(Vec2(a->Position()), Vec2(b->Position()));
}

} // namespace

REGISTER_COMPONENT(MultiPlugPage);
REGISTER_COMPONENT(MultiPlugController);

void MultiPlugPage::OnCreate()
{
    orange = node->Get<MultiPlugController>("OrangePlug");
    green = node->Get<MultiPlugController>("GreenPlug");
    blue = node->Get<MultiPlugController>("BluePlug");
    yellow = node->Get<MultiPlugController>("YellowPlug");
}

void MultiPlugPage::OnUpdate()
{
    if (IsDeveloperKeyDown(Key::Space))
        for (const std::string& socket : usedSockets)
            Log("{}", socket);
    if (!IsWin && orange->isOk && green->isOk && blue->isOk && yellow->isOk)
        Win();
}

bool MultiPlugPage::IsUsed(const std::string& socket) const
{
    return std::ranges::find(usedSockets, socket) != usedSockets.end();
}

void MultiPlugPage::Use(const std::string& socket)
{
    if (!IsUsed(socket))
        usedSockets.push_back(socket);
}

void MultiPlugPage::Free(const std::string& socket)
{
    std::erase(usedSockets, socket);
}

void MultiPlugController::OnCreate()
{
    page = node->GetAbove<MultiPlugPage>();
    head = node->Find("head");
    headRest = head->LocalPosition();
}

void MultiPlugController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    // SeatIn switches dragging off, so a seated plug can be drawn out after a fresh press but not
    // by the drag that brought it in.
    canDrag = true;
    isDown = true;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    node->KillTweens();
    node->ScaleTo(heldScale, 0.15f);
    node->SetZ(heldZ);
    Audio().PlayEFF("bunaqi");
}

void MultiPlugController::OnColliderDrag(const PointerEvent& event)
{
    if (!canDrag || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), heldZ));
}

void MultiPlugController::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin)
        return;
    if (isOnSocket) {
        // A seated plug that was only pressed, and not pulled out, shrinks back into its socket.
        node->ScaleTo(1, 0.15f);
        return;
    }
    Vibrate(15, 0, 0.8f, 0.4f);
    isDown = false;
    node->KillTweens();
    // Shrunk back, it may have to move to stay in reach.
    node->ScaleTo(1, 0.15f).OnComplete(this, [this] { Reach::Keep(node); });
    node->SetZ(restZ);
}

void MultiPlugController::OnTriggerStay(const Contact2D& other)
{
    if (page->IsWin || !IsSocket(other.node->name))
        return;
    if (isOnSocket) {
        // At rest the distance is 0.5. Drawn 0.1 down it is 0.6, over 0.55, and the plug comes
        // out; pushed 0.1 up it is 0.4, and the plug stays.
        if (other.node == seat && Distance2D(node, seat) > unseatDistance)
            Unseat();
        return;
    }
    if (!page->IsUsed(other.node->name) && Distance2D(node, other.node) < seatDistance)
        SeatIn(other.node);
}

void MultiPlugController::OnTriggerEnd(const Contact2D& other)
{
    // A fast pull can leave the area before another stay contact measures the distance, so the end
    // of the contact frees the socket too.
    if (isOnSocket && other.node == seat)
        Unseat();
}

bool MultiPlugController::IsOwnSocket(const std::string& socket) const
{
    static const std::vector<std::pair<std::string, std::string>> pairs{
        {"OrangePlug", "socket2"}, {"GreenPlug", "socket3"}, {"BluePlug", "socket4"}, {"YellowPlug", "socket1"}};
    return std::ranges::find(pairs, std::pair(node->name, socket)) != pairs.end();
}

void MultiPlugController::SeatIn(const Ref<Node>& socket)
{
    page->Use(socket->name);
    const bool isRight = IsOwnSocket(socket->name);
    // PopOut waits a second before it reads isOnSocket and isOk, so it may start ahead of their
    // setting below.
    if (!isRight)
        Start("PopOut", PopOut());
    Vibrate(15, 0, 0.8f, 0.5f);
    Log("{} is in {}", node->name, socket->name);
    isOnSocket = true;
    canDrag = false;
    seat = socket;
    node->KillTweens();
    const Vec3 at = socket->Position();
    node->MoveTo(Vec3(at.x, at.y - seatDistance, 0), 0.15f);
    head->KillTweens();
    // Counted from headRest, not from where the pins are now, so that seating again does not push
    // them ever farther in.
    head->MoveTo(headRest + Vec3(0, 1, 0), 0.05f, Space::Local);
    node->ScaleTo(1, 0.15f);
    Audio().PlayEFF("chatou");
    isOk = isRight;
}

void MultiPlugController::Unseat()
{
    // The name is read from seat, so this must come before seat is cleared.
    page->Free(seat->name);
    seat = {};
    isOnSocket = false;
    isOk = false;
    head->KillTweens();
    head->MoveTo(headRest, 0.05f, Space::Local);
}

Routine MultiPlugController::PopOut()
{
    co_await Seconds(1);
    // Only a plug still in a wrong socket: one taken out, or moved on to its own, stays as it is.
    if (!isOnSocket || isOk)
        co_return;
    Audio().PlayEFF("mubanda");
    node->KillTweens();
    node->ScaleTo(heldScale, 0.1f).OnComplete(this, [this] { node->ScaleTo(1, 0.05f); });
    // The plug rests 0.5 below its socket, so going 3 up puts it 2.5 above, past the limit of
    // 0.55, unless Reach holds it back. The trigger contacts then call Unseat; this routine leaves
    // that to them.
    const Vec2 wanted = Vec2(node->Position()) + Vec2(Random::Float(-3, 3), 3);
    node->MoveTo(Vec3(Reach::Nearest(node, wanted), node->Position().z), 0.15f);
}

} // namespace game
