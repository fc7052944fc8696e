/*
 * Moves a held pair of scissors after the finger and snips the buttons that come in front of them.
 * The pointer handlers only set a target and the `isDown` flag; the `Follow` routine does the
 * moving and turning each frame, then has the page test its buttons against the new pose. The
 * blades run apart from this, in a chain of tweens that `CutAnim` restarts while the scissors are
 * held. The page's `IsWin` ends both loops.
 */
#include "levels/cut/cut_buttons/CutButtonsPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

/// A button closer than this in front of the scissors, and no further off their facing, is snipped.
constexpr float cutDistance = 200;
constexpr float cutAngle = 40;
/// Canvas units a second, and the share of the remaining turn a second.
constexpr float glideSpeed = 1000;
constexpr float turnRate = 10;
/// A target closer than this to the scissors gives no direction to face.
constexpr float leastHeading = 1;
constexpr Vec2 shadowOffset{10, 10};
// One blade turns by this and the other by its negative, so they open 86 degrees apart.
constexpr float bladeAngle = 43;
constexpr float bladeSeconds = 0.12f;
/// A snipped button falls this much harder than gravity, is kicked so, and is gone after so long.
constexpr float leastGravity = 6, mostGravity = 8;
constexpr int leastKickX = -5, mostKickX = 4, leastKickY = 15, mostKickY = 18;
constexpr float fallSeconds = 2;
/// The snipped thread ends fly off for so long.
constexpr float threadSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(CutButtonsPage);
REGISTER_COMPONENT(CutButtonsCutterController);

// The page

void CutButtonsPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Button"))
            buttons.push_back(child);
}

void CutButtonsPage::CheckCutButtons(Ref<Node> rt)
{
    if (IsWin)
        return;
    const Vec2 at = rt->AnchoredPosition();
    const Vec2 facing = rt->Up();
    for (std::size_t i = 0; i < buttons.size();) {
        const Vec2 towards = buttons[i]->AnchoredPosition() - at;
        // At a distance of 150, a button 30 degrees off the facing is snipped and one 50 degrees
        // off is not.
        if (Length(towards) < cutDistance && std::abs(SignedAngle(facing, Normalized(towards))) < cutAngle) {
            const Ref<Node> button = buttons[i];
            // Erasing moves the next button into place `i`, so `i` stays put. It comes before
            // `Snip`, whose test for an empty list must not count this button.
            buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(i));
            Snip(button);
        } else {
            ++i;
        }
    }
}

void CutButtonsPage::Snip(Ref<Node> button)
{
    const Ref<Body2D> body = button->Add<Body2D>();
    body->gravityScale = Random::Float(leastGravity, mostGravity);
    body->AddImpulse({Random::Int(leastKickX, mostKickX + 1), Random::Int(leastKickY, mostKickY + 1)});
    button->Destroy(fallSeconds);
    // Each snip gets its own copy of the threads, so that quick snips can overlap and the original
    // stays for the next.
    const Ref<Node> threads = node->Find("threads")->Copy(node);
    threads->SetAnchoredPosition(button->AnchoredPosition());
    threads->SetActive(true);
    threads->Get<Skeleton>()->Play("snip");
    threads->Destroy(threadSeconds);
    Vibrate(15, 0, 0.8f, 1);
    Audio().PlayEFF("jiandaokacha", 1, 1.8f);
    if (buttons.empty())
        Win();
}

// The scissors

void CutButtonsCutterController::OnCreate()
{
    page = node->GetAbove<CutButtonsPage>();
    rt = node;
    // The shadow hangs from the page, not from the scissors, so `Follow` has to move and turn it
    // itself.
    shadowRt = page->node->Find("Shadow");
    shadowRt01 = shadowRt->Find("Shadow01");
    shadowRt02 = shadowRt->Find("Shadow02");
    cutterRt01 = node->Find("Cutter01");
    cutterRt02 = node->Find("Cutter02");
    posTempRt = page->node->Find("PositionTemp");
}

void CutButtonsCutterController::OnStart()
{
    Start(Follow());
}

void CutButtonsCutterController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    isDown = true;
    CutAnim();
    posTempRt->SetAnchoredPosition(rt->AnchoredPosition());
    // Without this the scissors would set off for the target of the previous drag before the
    // finger moves.
    targetAnchorPos = rt->AnchoredPosition();
    // Keeps the grip: with the scissors at (300, 200) and the finger at (320, 150) this is (-20,
    // 50), and a finger at (420, 150) then aims them at (400, 200).
    posDelta = Vec2(posTempRt->Position()) - event.WorldPosition();
}

void CutButtonsCutterController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    posTempRt->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    // Keeps the whole scissors on the screen, measured from its centre: a screen 1000 wide and
    // scissors 200 wide allow -400 to 400.
    const Vec2 reach = Screen::size / 2.f - rt->Size() / 2.f;
    targetAnchorPos = glm::clamp(posTempRt->AnchoredPosition(), -reach, reach);
    // A target under the scissors has no direction, and they keep the one they have.
    const Vec2 heading = targetAnchorPos - rt->AnchoredPosition();
    if (Length(heading) > leastHeading)
        targetAngle = SignedAngle({0, 1}, Normalized(heading));
}

void CutButtonsCutterController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    isDown = false;
}

void CutButtonsCutterController::CutAnim()
{
    const std::array<Ref<Node>, 4> blades{shadowRt01, cutterRt01, shadowRt02, cutterRt02};
    // A new press can come while the last snap is still running; its tweens must not turn the
    // blades against the new ones.
    for (const Ref<Node>& blade : blades)
        blade->KillTweens();
    // The order of the array matters: the first two open one way, the last two the other, and only
    // the first starts the next snap, so that a round does not start four.
    for (std::size_t i = 0; i < blades.size(); ++i) {
        const Ref<Node> blade = blades[i];
        const Tween opened =
            blade->RotateTo(i < 2 ? bladeAngle : -bladeAngle, bladeSeconds, Space::Local).SetEase(Ease::InQuad);
        opened.OnComplete(this, [this, blade, isLead = i == 0] {
            const Tween shut = blade->RotateTo(0, bladeSeconds, Space::Local).SetEase(Ease::OutQuad);
            if (isLead)
                shut.OnComplete(this, [this] {
                    if (!page->IsWin && isDown)
                        CutAnim();
                });
        });
    }
}

Routine CutButtonsCutterController::Follow()
{
    while (!page->IsWin) {
        if (isDown) {
            const float dt = Time::Delta();
            rt->SetAnchoredPosition(MoveTowards(rt->AnchoredPosition(), targetAnchorPos, glideSpeed * dt));
            const float angle = rt->Angle(Space::Local);
            // A frame of 0.02 seconds takes a fifth of the remaining turn: 18 degrees of 90, then
            // 14.4 of 72. The cap at 1 prevents a frame longer than 0.1 seconds from turning past
            // the target.
            rt->SetAngle(angle + DeltaAngle(angle, targetAngle) * std::min(turnRate * dt, 1.f), Space::Local);
            Audio().CheckEff("jiandaoyidong", 1, 0.4f);
            page->CheckCutButtons(rt);
        }
        // Done after the move, and also while the scissors are not held, so the shadow stays with
        // them.
        shadowRt->SetAnchoredPosition(rt->AnchoredPosition() - shadowOffset);
        shadowRt->SetRotation(rt->Rotation(Space::Local), Space::Local);
        co_await NextFrame();
    }
}

} // namespace game
