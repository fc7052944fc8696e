/*
 * Slices are dragged onto free slots, and the slots' names hold the state of the board: a free one
 * is called "Pos", a taken one ends in its slice's number. Trigger contacts keep note of a free
 * slot in reach, a release seats the slice there and renames the slot, and the next press frees it
 * again. After each seating the page reads the numbers in slot order to see whether the pizza is
 * whole.
 */
#include "levels/puzzle/pizza_puzzle/PizzaPuzzlePage.h"

#include <ranges>

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr const char* freeSlot = "Pos";
/// Largest distance, in world units, between a slice and a free slot that takes it.
constexpr float reach = 1.2f;
/// The slices are drawn pointing this far anticlockwise of straight out.
constexpr float drawnAngle = 68;
// Lower than the first held order, 11, and its shadow's 10, so a slice picked up passes over the
// seated ones.
constexpr int seatedOrder = 5;

/// The number at the end of a slice's or a taken slot's name.
int NumberOf(const std::string& name)
{
    return name.back() - '0';
}

} // namespace

REGISTER_COMPONENT(PizzaPuzzlePage);
REGISTER_COMPONENT(PizzaPuzzleController);

void PizzaPuzzlePage::Describe(Fields& fields)
{
    fields("sortId", sortId);
    fields("zDepth", zDepth);
}

// Relies on the slots being children in their order round the board. Numbers 5 6 7 8 1 2 3 4 win,
// as 1 follows 8; a free slot or a step from 3 to 5 ends the check. With eight slots the last need
// not be compared with the first, since eight steps in order close the ring.
void PizzaPuzzlePage::CheckWin()
{
    const std::vector<Ref<Node>> slots = bg->Children();
    if (slots.empty() || slots.front()->name == freeSlot)
        return;
    int last = NumberOf(slots.front()->name);
    for (const Ref<Node>& slot : slots | std::views::drop(1)) {
        const int expected = last >= 8 ? 1 : last + 1;
        if (slot->name == freeSlot || NumberOf(slot->name) != expected)
            return;
        last = expected;
    }
    Win();
}

void PizzaPuzzleController::OnCreate()
{
    page = node->GetAbove<PizzaPuzzlePage>();
    uIDepth = UIDepth::Of(node);
    shadow = node->Find("Shadow");
    shadowOffset = shadow->Position() - node->Position();
    UIDepth::Of(shadow)->SetOrder(SortingLayer::GameUI, uIDepth->order - 1);
}

void PizzaPuzzleController::OnUpdate()
{
    // Worked out anew on each update, so the slice keeps turning while it is dragged or glides
    // into a slot. Straight above the middle this is 0, and the slice is set to -68.
    const float outwards = SignedAngle({0, 1}, Vec2(node->AnchoredPosition()));
    node->SetAngles({0, 0, outwards - drawnAngle});
    // The light stays where it is, however the slice turns.
    shadow->SetPosition(node->Position() + shadowOffset);
    shadow->SetAngles({0, 0, outwards - drawnAngle});
}

void PizzaPuzzleController::SetOrder(int order)
{
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    UIDepth::Of(shadow)->SetOrder(SortingLayer::GameUI, order - 1);
}

void PizzaPuzzleController::OnColliderPress(const PointerEvent& event)
{
    if (IsLocked())
        return;
    SetOrder(page->sortId++);
    node->SetZ(static_cast<float>(page->zDepth--), Space::Anchored);
    // enteredObj still names the old slot after the slice has left it. Without isEnter, a second
    // press would free that slot even if another slice had taken it since.
    if (isEnter && enteredObj)
        enteredObj->name = freeSlot;
    node->KillTweens();
    node->ScaleTo(1.05f, 0.1f);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    isEnter = false;
    shadow->SetActive(true);
    Audio().PlayEFF("putongnaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void PizzaPuzzleController::OnColliderDrag(const PointerEvent& event)
{
    if (IsLocked())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

void PizzaPuzzleController::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin)
        return;
    node->KillTweens();
    const Ref<Node> slot = triggerObj.Get();
    // A taken slot has another name, so two slices cannot share one.
    if (slot && slot->name == freeSlot) {
        isEnter = true;
        node->MoveTo(Vec2(slot->Position()), 0.1f);
        node->ScaleTo(1.01f, 0.1f);
        // For "Slice3" the slot becomes "Pos_Slice3": no longer free, and ending in the 3 that
        // CheckWin reads. It must be renamed before that check.
        slot->name = std::string(freeSlot) + "_" + node->name;
        enteredObj = slot;
        shadow->SetActive(false);
        SetOrder(seatedOrder);
        node->SetZ(0, Space::Anchored);
        page->CheckWin();
    } else {
        node->ScaleTo(1, 0.2f);
    }
    Audio().PlayEFF("roufangxia");
    Vibrate(15, 0, 0.8f, 0.4f);
}

void PizzaPuzzleController::OnTriggerStay(const Contact2D& other)
{
    // Touching is not enough: a slot 0.9 across and 0.7 up is about 1.14 away and takes the slice,
    // one at 1 and 0.7 is about 1.22 away and does not.
    const bool takes =
        other.node->name == freeSlot && Distance(Vec2(other.node->Position()), Vec2(node->Position())) < reach;
    triggerObj.Touch(other.node, takes);
}

} // namespace game
