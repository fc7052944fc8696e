/*
 * The first drag of the bat wakes the waiting ball, each hit on the bat lowers the page's count,
 * and the ball leaving the "land" trigger puts everything back. Bat and ball each look up the page
 * above them and work through its methods, so `count` and `waitStart` on the page hold the state
 * of the round.
 */
#include "levels/physics/pingpong/UIPingpongPage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"

namespace game {
namespace {

/// Where the ball waits, in the world.
const Vec3 startPosition(0, 1, 0);

} // namespace

REGISTER_COMPONENT(UIPingpongPage);
REGISTER_COMPONENT(Hand_PingPongController);
REGISTER_COMPONENT(PingPongController);

void UIPingpongPage::OnCreate()
{
    ball = node->Find("pingpong");
    CountCom = node->Get<CountComponent>("Count");
}

void UIPingpongPage::GameStart()
{
    // Each new drag of the bat calls this; the guard lets through only the one that starts a
    // round, or the ball would jump back to its start in mid-play.
    if (count != bounces || !waitStart)
        return;
    const Ref<Body2D> body = ball->Get<Body2D>();
    body->type = BodyType::Dynamic;
    waitStart = false;
    ball->SetPosition(startPosition);
}

void UIPingpongPage::MinusPingPongCount()
{
    CountCom->Minus();
    // Compares before lowering: the first bounce takes 20 to 19, and the one that finds 1 wins and
    // leaves 0.
    if (count-- == 1) {
        ball->Get<Body2D>()->FreezeAll();
        Win();
    }
}

void UIPingpongPage::Restart()
{
    Failed();
    // GameStart needs both the full count and `waitStart` before it releases the ball again.
    count = bounces;
    waitStart = true;
    ball->SetPosition(startPosition);
    const Ref<Body2D> body = ball->Get<Body2D>();
    body->type = BodyType::Static;
    body->Halt();
    CountCom->ReStart();
}

void Hand_PingPongController::OnCreate()
{
    page = node->GetAbove<UIPingpongPage>();
}

void Hand_PingPongController::OnUpdate()
{
    Vec3 angles = node->Angles(Space::Local);
    // Brings angles above 180 to their negative form before the clamp: 350 becomes -10 and stays,
    // 340 becomes -20 and ends at -13. Without this, 350 would be clamped to +13, the wrong side.
    const float z = angles.z > 180 ? angles.z - 360 : angles.z;
    angles.z = std::clamp(z, -mostTilt, mostTilt);
    node->SetAngles(angles, Space::Local);
}

void Hand_PingPongController::OnBeginDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    STurnAroundComponent::OnBeginDrag(event);
    page->GameStart();
}

void Hand_PingPongController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    STurnAroundComponent::OnDrag(event);
}

void Hand_PingPongController::OnEndDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    STurnAroundComponent::OnEndDrag(event);
}

void PingPongController::OnCreate()
{
    page = node->GetAbove<UIPingpongPage>();
    rig2d = node->Get<Body2D>();
}

void PingPongController::OnCollisionBegin(const Contact2D& other)
{
    Audio().PlayEFF(Random::Int(1, 2) == 1 ? "pingpangqiu1" : "pingpangqiu2");
    Vibrate(15, 0, 0.7f, 0.7f);
    if (other.node->name == "hand") {
        // Only the vertical speed is limited, so the sideways push of a tilted bat survives: 42
        // becomes 30, and -3 becomes 0.
        rig2d->velocity.y = std::clamp(rig2d->velocity.y, 0.f, mostRise);
        page->MinusPingPongCount();
    }
}

void PingPongController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name != "land")
        return;
    Audio().PlayEFF("cuowu");
    page->Restart();
}

} // namespace game
