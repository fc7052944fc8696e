/*
 * Runs a claw machine from stick to prize. The stick turns drags into start, stop and per-step
 * signals; the page moves the claw sideways on them and passes a button press on to the claw
 * controller. The controller then works through a chain of tween callbacks: open, drop, close,
 * rise. A trigger contact breaks into that chain to lift the catch and report chicks to the page.
 * While isPicking is set the page ignores the stick, so both the miss and the catch path must
 * clear it at their end.
 */
#include "levels/arcade/prize_claw/PrizeClawPage.h"

#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int targetCount = 5;
constexpr float clawStep = 10;
constexpr float clawReach = 520;
constexpr float clawLean = 5;
constexpr float armLean = 15;
/// The stick leans after the finger has moved this many pixels to a side.
constexpr float stickThreshold = 70;
constexpr float stickLean = 30;
constexpr float stickSeconds = 0.05f;
constexpr float jawOpen = 35;
constexpr float jawSeconds = 0.3f;
constexpr float dropDepth = 950;
constexpr float dropSeconds = 2;
constexpr float restY = 1860;
constexpr float riseAfterMissSeconds = 1;
constexpr float liftSeconds = 2;
/// How far above the screen the claw lifts its catch.
constexpr float liftMargin = 400;
constexpr float returnSeconds = 0.5f;
/// A prize this near the arm at the top, in world units, has been carried out.
constexpr float carriedDistance = 3;
constexpr float gripSoundDelay = 0.05f;

void PlayButtonSound(IAudioSystem& audio)
{
    audio.PlayEFF(fmt::format("anjian{}", Random::Int(1, 3)));
}

} // namespace

REGISTER_COMPONENT(PrizeClawPage);
REGISTER_COMPONENT(PrizeClawController);
REGISTER_COMPONENT(PrizeClawJoyStickController);

void PrizeClawPage::OnCreate()
{
    joyStick = node->Get<PrizeClawJoyStickController>("JoyStick");
    clawRt = node->Find("Claw");
    clawMainRt = node->Find("Claw/Main");
    clawController = clawRt->Get<PrizeClawController>();
    fill = node->Get<Image>("Progress/Fill");
    joyStick->OnLeftStart.Add(this, [this] { OnLeftStart(); });
    joyStick->OnRightStart.Add(this, [this] { OnRightStart(); });
    joyStick->OnStop.Add(this, [this](bool isFromLeft) { OnStop(isFromLeft); });
    joyStick->OnLeft.Add(this, [this] {
        if (!IsBusy())
            MoveClaw(true);
    });
    joyStick->OnRight.Add(this, [this] {
        if (!IsBusy())
            MoveClaw(false);
    });
    node->Get<Button>("Pick")->onClick.Add(this, [this] { OnPickClick(); });
}

bool PrizeClawPage::IsBusy() const
{
    return clawController->isPicking || IsWin;
}

// MoveClaw needs isStartMove, and only this sets it. A stick pushed over while the claw is busy
// therefore stays without effect after the claw returns, until it makes a new start.
void PrizeClawPage::StartPush(bool isLeft)
{
    if (IsBusy())
        return;
    const float side = isLeft ? 1.f : -1.f;
    isStartMove = true;
    clawRt->KillTweens();
    clawRt->RotateTo(clawLean * side, 0.2f);
    clawMainRt->KillTweens();
    clawMainRt->RotateTo(armLean * side, 0.3f, Space::Local).SetEase(Ease::InOutSine);
    Audio().StopEFF("jixieyidong");
    Audio().PlayEFF("jixieyidong");
}

void PrizeClawPage::OnStop(bool)
{
    if (IsBusy())
        return;
    isStartMove = false;
    Settle();
    isClamped = false;
    Audio().StopEFF("jixieyidong");
}

void PrizeClawPage::Settle()
{
    clawRt->KillTweens();
    clawRt->RotateTo(0, 0.1f);
    clawMainRt->KillTweens();
    clawMainRt->RotateTo(0, 0.8f, Space::Local).SetEase(Ease::OutElastic);
}

void PrizeClawPage::MoveClaw(bool isLeft)
{
    if (!isStartMove || IsWin)
        return;
    float x = clawRt->AnchoredPosition().x + (isLeft ? -clawStep : clawStep);
    // A step right from 515 gives 525, which is cut to 520. Clearing isStartMove stops further
    // steps, and isClamped keeps the lean from settling again until the stick stops or the claw
    // moves inwards.
    if (std::abs(x) > clawReach) {
        x = std::clamp(x, -clawReach, clawReach);
        isStartMove = false;
        if (!isClamped) {
            isClamped = true;
            Settle();
        }
    } else {
        isClamped = false;
    }
    clawRt->SetAnchoredPosition({x, clawRt->AnchoredPosition().y});
}

void PrizeClawPage::OnPickClick()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    PlayButtonSound(Audio());
    // A press during a sideways push only buzzes and clicks; no drop starts while isStartMove is
    // set.
    if (!clawController->isPicking && !IsWin && !isStartMove)
        clawController->Pick();
}

void PrizeClawPage::AddItemCount()
{
    if (IsWin)
        return;
    ++count;
    fill->KillTweens();
    fill->FillTo(static_cast<float>(count) / targetCount, 0.2f);
    // The pitch climbs from 0.88 for the first chick (0.8 + 0.4 * 1/5) to 1.2 for the fifth.
    Audio().PlayEFF("shangsheng2", 0.8f + 0.4f * std::min(static_cast<float>(count) / targetCount, 1.f));
    if (count == targetCount) {
        const Ref<Node> icon = node->Find("Progress/Image/Image");
        const Ref<Node> tick = node->Find("Progress/Image/True");
        Sequence(icon).Append(icon->ScaleTo(1.1f, 0.1f)).Append(icon->ScaleTo(0, 0.1f));
        Sequence(tick).Append(tick->ScaleTo(1.1f, 0.1f)).Append(tick->ScaleTo(1, 0.1f));
        Win();
    }
}

void PrizeClawController::OnCreate()
{
    page = node->GetAbove<PrizeClawPage>();
    rt = node;
    leftClawRt = node->Find("Main/Left");
    rightClawRt = node->Find("Main/Right");
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
    originY = rt->AnchoredPosition().y;
}

// Turns the jaws by opposite angles; 0 closes them. Only the right jaw's tween is returned, and as
// both take the same time, its end stands for both.
Tween PrizeClawController::SetJaws(float angle)
{
    leftClawRt->RotateTo(-angle, jawSeconds, Space::Local);
    return rightClawRt->RotateTo(angle, jawSeconds, Space::Local);
}

void PrizeClawController::Pick()
{
    if (isPicking || isPickUping)
        return;
    isPicking = true;
    SetJaws(jawOpen).OnComplete(this, [this] { Drop(); });
}

void PrizeClawController::Drop()
{
    // The claw comes back to restY, but originY is its height at creation. Starting from originY
    // each time keeps the bottom of the drop the same, 950 below it.
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, originY});
    rt->MoveYTo(originY - dropDepth, dropSeconds, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this] {
        SetJaws(0).OnComplete(this, [this] {
            rt->MoveYTo(restY, riseAfterMissSeconds, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this] {
                isPicking = false;
            });
        });
    });
}

void PrizeClawController::OnTriggerBegin(const Contact2D& contact)
{
    // Only a dropped claw grabs: a grab of the idle claw could be cut short by the stick and never end.
    if (!isPicking || contact.node->name.find("Item") == std::string::npos)
        return;
    // Contacts can go on arriving during the lift: each new prize joins the list once, while
    // isPickUping keeps the lift from starting over.
    if (std::ranges::find(targetObjs, contact.node) == targetObjs.end())
        targetObjs.push_back(contact.node);
    if (!isPickUping)
        PickUp();
}

void PrizeClawController::PickUp()
{
    isPickUping = true;
    rt->KillTweens();
    leftClawRt->KillTweens();
    rightClawRt->KillTweens();
    After(gripSoundDelay, [this] { Audio().PlayEFF("jiazhu"); });
    SetJaws(0).OnComplete(this, [this] {
        const float screenHeight = UI().MainCanvas()->Size().y / scaleFactor;
        // Half the screen, half the claw and the margin: a height of 2000 and a claw of 600 give
        // 1000 + 300 + 400 = 1700.
        const float top = screenHeight / 2 + rt->Size().y / 2 + liftMargin;
        rt->MoveYTo(top, liftSeconds, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this] {
            Count();
            Return();
        });
    });
}

// A touched prize may have slipped off on the way, so only those within 3 units of the arm are
// removed, and of these only the TargetItem ones count. The list is emptied either way, so a prize
// that fell must be touched again.
void PrizeClawController::Count()
{
    const Vec2 arm = Vec2(node->Find("Main")->Position());
    for (const Ref<Node>& prize : targetObjs) {
        if (!prize || Distance(Vec2(prize->Position()), arm) > carriedDistance)
            continue;
        if (prize->name.starts_with("TargetItem"))
            page->AddItemCount();
        prize->Destroy();
    }
    targetObjs.clear();
}

void PrizeClawController::Return()
{
    rt->MoveYTo(restY, returnSeconds, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this] {
        isPicking = false;
        isPickUping = false;
    });
}

void PrizeClawJoyStickController::OnCreate()
{
    stickRt = node->Find("Main");
}

void PrizeClawJoyStickController::Lean(float angle)
{
    stickRt->KillTweens();
    stickRt->RotateTo(angle, stickSeconds, Space::Local).SetEase(Ease::Linear);
}

void PrizeClawJoyStickController::OnPointerDown(const PointerEvent& event)
{
    state = 0;
    startPos = event.position;
}

void PrizeClawJoyStickController::OnDrag(const PointerEvent& event)
{
    const float d = startPos.x - event.position.x;
    // Left is positive here: a finger moved from 500 to 420 gives d = 80 and leans the stick left.
    // Going straight from one side to the other sends the new start with no stop in between.
    if (d > stickThreshold && state != 1) {
        state = 1;
        Lean(stickLean);
        OnLeftStart();
    } else if (d < -stickThreshold && state != -1) {
        state = -1;
        Lean(-stickLean);
        OnRightStart();
    } else if (std::abs(d) <= stickThreshold && state != 0) {
        // The signal goes out before state is reset, since its argument is read from state.
        OnStop(state == 1);
        state = 0;
        Lean(0);
    }
}

void PrizeClawJoyStickController::OnPointerUp(const PointerEvent&)
{
    if (state == 0)
        return;
    OnStop(state == 1);
    Lean(0);
    state = 0;
}

// A held stick repeats its signal in each physics step, so the claw's speed is 10 units a step and
// does not follow the frame rate.
void PrizeClawJoyStickController::OnPhysicsStep()
{
    if (state == 1)
        OnLeft();
    else if (state == -1)
        OnRight();
}

} // namespace game
