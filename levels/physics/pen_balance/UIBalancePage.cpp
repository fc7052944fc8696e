/*
 * Turns a finger's sideways slide into hand movement and pen rotation, and runs a clock against
 * the pen's fall. The first accepted drag of a try starts two tweens together, and the end of the
 * pointer's tween is what wins. The pen reports its fall by trigger ends: leaving the hand marks
 * it failed, leaving "down" calls ReStart. That rehangs the pen out of view, and drags stay shut
 * out until the hand is back.
 */
#include "levels/physics/pen_balance/UIBalancePage.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The clock's run, and the gap between its ticks.
constexpr float clockSeconds = 20;
constexpr float tickSeconds = 0.5f;
/// Pixels of slide for a degree of turn: an upright pen turns five times less than one that leans.
constexpr float uprightPixelsPerDegree = 50;
// A 20 pixel slide sideways turns an exactly upright pen by 0.4 degrees, but one that already
// leans by 2.
constexpr float leaningPixelsPerDegree = 10;
/// Where the hand goes to fetch a new pen, in world x, and how long each way takes.
constexpr float awayX = -20;
constexpr float awaySeconds = 0.3f;
/// The share of the hand's height that may lie below the screen.
constexpr Vec2 sleeve{0, 0.2f};

/// An angle about z, between -180 and 180.
float Signed(float angle)
{
    // Rounds to the nearest full turn, so 350 gives -10 and 370 gives 10.
    return std::remainder(angle, 360.f);
}

} // namespace

REGISTER_COMPONENT(UIBalancePage);
REGISTER_COMPONENT(PenController);

void UIBalancePage::OnCreate()
{
    bell = node->Find("bell");
    pointer = bell->Find("pointer");
    bellArea = bell->Find("area")->Get<Image>();
    target = node->Find("hand");
    const Ref<Node> pen = target->Find("pen");
    pen_Rigidbody2D = pen->Get<Body2D>();
    penCtrl = pen->Get<PenController>();
    penDefaultPos = pen->LocalPosition();
    // Without this the pen could tip over before the player has touched the hand.
    pen_Rigidbody2D->freezeRotation = true;
}

void UIBalancePage::OnUpdate()
{
    if (IsWin)
        return;
    sfxTimer += Time::Delta();
    // The timer also grows before the clock starts, so the first tick can sound at once.
    if (sfxTimer > tickSeconds && isFirst) {
        sfxTimer = 0;
        Audio().PlayEFF("shizhong" + std::to_string(Random::Int(1, 6)));
    }
}

void UIBalancePage::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused() || IsWin || isResetting)
        return;
    allowDrag = false;
    const Ref<Image> hand = target->Get<Image>();
    if (hand->Contains(Vec2(target->ToLocal(event.WorldPosition()))))
        allowDrag = true;
    if (!allowDrag)
        return;
    pen_Rigidbody2D->freezeRotation = false;
    lastpos = event.position;
    // Later drags of the same try only take hold again; the running clock is kept.
    if (isFirst)
        return;
    isFirst = true;
    bell->SetActive(true);
    bellArea->fillAmount = 0;
    fillTween = bellArea->FillTo(1, clockSeconds).SetEase(Ease::Linear);
    pointerTween =
        pointer->TurnBy({0, 0, -360}, clockSeconds, Space::Local).SetEase(Ease::Linear).OnComplete(this, [this] {
            Win();
        });
}

void UIBalancePage::OnDrag(const PointerEvent&)
{
    // A pen that has left the hand can no longer be steered, and the empty check must precede
    // front() below.
    if (!isFirst || IsGameLevelPaused() || IsWin || isResetting || penCtrl->isFail || !allowDrag ||
        Input::Touches().empty())
        return;
    const Vec2 touch = Input::Touches().front().position;
    const Vec2 world = PointerEvent{.position = touch}.WorldPosition();
    // The hand follows the finger sideways, but never leaves the screen; its sleeve runs on below it.
    const Vec2 inReach = Reach::Nearest(target, {world.x, target->Position().y}, Space::World, sleeve);
    target->SetPosition(Vec3(inReach.x, target->Position().y, 0));

    const float pixels = Distance(lastpos, touch);
    const float angle = pen_Rigidbody2D->Rotation();
    const float perDegree = angle == 0 ? uprightPixelsPerDegree : leaningPixelsPerDegree;
    const float turn = touch.x > lastpos.x ? pixels / perDegree : -pixels / perDegree;
    pen_Rigidbody2D->SetRotation(angle + turn);
    lastpos = touch;
    // Clears the linear speed only; the pen's spin is not touched here.
    pen_Rigidbody2D->velocity = {};
}

void UIBalancePage::Win()
{
    if (IsWin)
        return;
    Audio().PlayEFF("shijiandao");
    pointerTween.Kill();
    fillTween.Kill();
    pen_Rigidbody2D->Halt();
    pen_Rigidbody2D->FreezeAll();
    UILevel::Win();
}

void UIBalancePage::ReStart()
{
    if (IsWin)
        return;
    isResetting = true;
    // A clock left running would still reach its end and win after the fall.
    pointerTween.Kill();
    fillTween.Kill();
    const Ref<Node> pen = pen_Rigidbody2D->node;
    // Off the hand, the pen is not carried along on the way out.
    pen->SetParent(node);
    pen_Rigidbody2D->Halt();
    Failed();
    isFirst = false;
    allowDrag = false;
    pointer->SetAngles({}, Space::Local);
    bellArea->fillAmount = 0;
    target->SetPosition(Vec2(0, target->AnchoredPosition().y), Space::Anchored);
    target->MoveXTo(awayX, awaySeconds).OnComplete(this, [this, pen] {
        // Parent first: penDefaultPos is relative to the hand.
        pen->SetParent(target);
        pen->SetLocalPosition(penDefaultPos);
        pen->SetAngles({}, Space::Local);
        pen_Rigidbody2D->Halt();
        pen_Rigidbody2D->freezeRotation = true;
        // Until this call the pen's `first` stays true, so trigger ends during the reset are
        // ignored.
        penCtrl->ReSet();
        bell->SetActive(false);
        bellArea->fillAmount = 0;
        Audio().PlayEFF("cuowu");
        target->MoveXTo(0, awaySeconds).OnComplete(this, [this] { isResetting = false; });
    });
}

void PenController::OnCreate()
{
    page = node->GetAbove<UIBalancePage>();
}

void PenController::OnUpdate()
{
    if (isFail)
        return;
    const float lean = std::abs(Signed(node->Angle()));
    if (lean > 3) {
        // A lean of 10 degrees gives a share of 0.5 and a first argument of 5; from 20 degrees on
        // both stay at their most, 1 and 10.
        const float share = Clamp01(lean / 20);
        Vibrate(int(share * 10), 0, share, 0.4f);
    }
}

void PenController::OnTriggerEnd(const Contact2D& contact)
{
    if (first)
        return;
    if (contact.node->name == "hand") {
        isFail = true;
        node->SetParent(page->node);
    } else if (contact.node->name == "down") {
        // Set before the call, so one fall restarts the try only once.
        first = true;
        page->ReStart();
    }
}

} // namespace game
