/*
 * Lets the cheese be carried by its physics body and wears it down while it touches the grater.
 * Leaving the trigger named "Bound" sets lockedY, which both puts a floor under the drag and
 * allows grating. From then on each contact step with the grater compares heights, and a quick
 * enough sink takes a little off the picture, its shadow and the collider together. The page
 * supplies the shreds and is told of the win.
 */
#include "levels/cut/cheese/UICheesePage.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// World units that the cheese must sink between two contact steps for the stroke to grate.
constexpr float strokeStep = 0.03f;
// From a full picture down to the done share takes about 180 grating steps: 0.9 / 0.005.
constexpr float sharePerStep = 0.005f;
/// Grated down to this share, the cheese is done.
constexpr float doneShare = 0.1f;
/// A shred appears nearer the grater's middle than this far in from its left edge.
constexpr float chipInset = 200;

} // namespace

REGISTER_COMPONENT(UICheesePage);
REGISTER_COMPONENT(CheeseController);

void UICheesePage::OnCreate()
{
    toolRect = node->Find("tool");
    cheeseChip = toolRect->Find("cheesechip");
}

void UICheesePage::CreateCheeseChip()
{
    Vibrate(15, 0, 0.8f, Random::Float(0.2f, 0.8f));
    const Ref<Node> chip = cheeseChip->Copy(toolRect);
    // Measured from the grater's middle: a grater 800 wide gives -200, so shreds appear between
    // -200 and 0.
    const float left = -0.5f * toolRect->Size().x + chipInset;
    chip->SetAnchoredPosition({Random::Float(left, 0.f), chip->AnchoredPosition().y});
    chip->SetActive(true);
}

void CheeseController::OnCreate()
{
    page = node->GetAbove<UICheesePage>();
    target = node;
    img_cheese = node->Get<Image>();
    shadow = node->Find("shadow");
    img_shadow = shadow->Get<Image>();
    boxCollider = node->Get<Collider2D>();
    rig2D = node->Get<Body2D>();
    lastTransPos = node->Position();
}

void CheeseController::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isHeld = true;
    // Keeps the cheese at the same offset from the finger, so that it does not jump to it when
    // taken.
    posDelta = rig2D->Position() - event.WorldPosition();
    shadow->SetActive(false);
    // Once taken up, it no longer falls.
    rig2D->gravityScale = 0;
    rig2D->velocity = {};
    Vibrate(15, 0, 0.8f, 0.8f);
}

void CheeseController::OnColliderDrag(const PointerEvent& event)
{
    if (!isHeld || IsGameLevelPaused())
        return;
    Vec2 wanted = event.WorldPosition() + posDelta;
    // The floor is applied before the reach is worked out and again after it, so that it holds
    // whatever point Reach gives back.
    if (lockedY)
        wanted.y = std::max(wanted.y, boundY);
    wanted = Reach::Nearest(node, wanted);
    if (lockedY)
        wanted.y = std::max(wanted.y, boundY);
    rig2D->MovePosition(wanted);
}

void CheeseController::OnColliderRelease(const PointerEvent&)
{
    // A press refused during a pause never set isHeld, so its release does nothing.
    if (!std::exchange(isHeld, false))
        return;
    // With gravity already at 0, stopping the body leaves the cheese hanging where it was let go.
    rig2D->velocity = {};
    Vibrate(15, 0, 0.8f, 0.4f);
}

void CheeseController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name != "Bound")
        return;
    lockedY = true;
    boundY = 0;
    // The trigger has done its work once the floor is set, and the floor stays for the rest of the
    // level.
    other.node->Destroy();
}

void CheeseController::OnCollisionBegin(const Contact2D& other)
{
    if (other.node->name == "plate")
        shadow->SetActive(true);
}

void CheeseController::OnCollisionEnd(const Contact2D&)
{
    shadow->SetActive(false);
}

void CheeseController::OnCollisionStay(const Contact2D& other)
{
    if (other.node->name == "tool" && !page->IsWin && lockedY)
        Grate();
}

void CheeseController::Grate()
{
    const Vec3 now = node->Position();
    // Only the sink since the last contact step counts, and slow movement does not add up: 0.05 in
    // one step grates, three steps of 0.02 do not.
    if (lastTransPos.y - now.y > strokeStep) {
        // Sounds once per stroke; a step that does not grate arms it again.
        if (std::exchange(firstSound, false))
            Audio().PlayEFF("casi");
        img_cheese->fillAmount -= sharePerStep;
        img_shadow->fillAmount -= sharePerStep;
        const Vec2 size = target->Size();
        boxCollider->box = {img_shadow->fillAmount * size.x, size.y};
        // Shifts the narrower box so that its left edge stays put. At a fill of 0.6 and a width of
        // 500 it is 300 wide with an offset of -100, spanning -250 to 50 instead of -250 to 250.
        boxCollider->offset = {(1 - img_shadow->fillAmount) * size.x * -0.5f, 0};
        if (Random::Int(0, 3) == 0)
            page->CreateCheeseChip();
        if (img_cheese->fillAmount <= doneShare) {
            img_cheese->FillTo(0, 0.2f);
            img_shadow->FillTo(0, 0.2f);
            page->Win();
        }
    } else {
        firstSound = true;
    }
    lastTransPos = now;
}

} // namespace game
