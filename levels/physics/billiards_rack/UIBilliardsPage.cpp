#include "levels/physics/billiards_rack/UIBilliardsPage.h"

#include "engine/physics2d/Body2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The layers of a ball on the cloth and of one held up over it.
constexpr const char* restingLayer = "Balls";
constexpr const char* heldLayer = "Held";
/// A ball inside the triangle for longer than this, in seconds, may count as racked.
constexpr float settleSeconds = 0.5f;
/// Slower than this, in world units a second, a ball that may count does.
constexpr float restingSpeed = 1.5f;

} // namespace

REGISTER_COMPONENT(UIBilliardsPage);
REGISTER_COMPONENT(Ball_BilliardsController);

void UIBilliardsPage::OnCreate()
{
    ballNode = node->Find("ballNode");
}

void UIBilliardsPage::CheckWin()
{
    for (const Ref<Node>& ball : ballNode->Children())
        if (!ball->Get<Ball_BilliardsController>()->isOk)
            return;
    Win();
}

void Ball_BilliardsController::OnCreate()
{
    page = node->GetAbove<UIBilliardsPage>();
    rt = node;
    rb = node->Get<Body2D>();
}

void Ball_BilliardsController::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isDown = true;
    currentPoint = event.position;
    posDelta = node->Position() - Vec3(event.WorldPosition(), 0);
    node->KillTweens();
    node->ScaleTo(1.2f, 0.5f);
    node->SetLayer(heldLayer);
    Audio().PlayEFF("taiqiunaqi");
}

void Ball_BilliardsController::OnDrag(const PointerEvent& event)
{
    currentPoint = event.position;
}

void Ball_BilliardsController::OnPointerUp(const PointerEvent& event)
{
    isDown = false;
    currentPoint = event.position;
    node->KillTweens();
    node->ScaleTo(1, 0.5f);
    node->SetLayer(restingLayer);
    Audio().PlayEFF("taiqiufangxia");
    Vibrate(18, 0, 1, 0.5f);
}

void Ball_BilliardsController::OnPhysicsStep()
{
    if (isDown) {
        const Vec2 wanted = PointerEvent{.position = currentPoint}.WorldPosition() + Vec2(posDelta);
        rb->MovePosition(Reach::Nearest(node, wanted));
        return;
    }
    if (Length(rb->velocity) < restingSpeed && willWin) {
        isOk = true;
        page->CheckWin();
    }
}

void Ball_BilliardsController::OnTriggerStay(const Contact2D& other)
{
    if (other.node->name != "trigger" || willWin)
        return;
    time += Time::stepSeconds;
    if (time > settleSeconds) {
        time = 0;
        willWin = true;
    }
}

void Ball_BilliardsController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name != "trigger")
        return;
    time = 0;
    isOk = false;
    willWin = false;
}

} // namespace game
