/*
 * Carries a chip with the finger, lets it jump into a slot that it touches and settles it when the
 * finger lifts. The touch only starts the jump and notes the slot in parent; the node is hung
 * under the slot in OnEndDrag, which then has the page check for the win. As isOk is already set
 * by the jump and the page also reads it in its updates, the win can come while the chip is still
 * held.
 */
#include "toolkit/chips/PuzzleChipComponent.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

using Chip = PuzzleChipComponent;

constexpr float halfWidth = 6.5f;
constexpr float halfHeight = 13;
constexpr float jumpSeconds = 0.2f;
constexpr float tornScale = 1.1f;
constexpr int firstOrder = 150;

void Play(const std::string& clip)
{
    if (!clip.empty())
        IController::Audio().PlayEFF(clip);
}

} // namespace

void Chip::Describe(Fields& fields)
{
    fields("target", target);
    fields("xOffset", xOffset);
    fields("yOffset", yOffset);
    fields("dragEnable", dragEnable);
    fields("WinOrder", WinOrder);
    fields("PuzzleChipTag", PuzzleChipTag);
    fields("WinEuler", WinEuler);
    fields("DragDistance", DragDistance);
    fields.Clip("BeginDragSound", BeginDragSound);
    fields.Clip("EndDragSound", EndDragSound);
    fields.Clip("OkDragSound", OkDragSound);
    fields.Clip("TriggerSound", TriggerSound);
}

void Chip::OnStart()
{
    // The chip has to stand below a puzzlebase, because the drag handlers use page without
    // checking it.
    page = node->GetAbove<puzzlebase>();
    uidepth = node->Get<UIDepth>();
    if (!uidepth) {
        uidepth = node->Add<UIDepth>();
        // The third sibling, index 2, starts at 152. That is above the default WinOrder of 140, so
        // loose chips lie over seated ones.
        uidepth->SetOrder(SortingLayer::GameUI, node->SiblingIndex() + firstOrder);
    }
    if (!target)
        target = node;
}

void Chip::OnLateUpdate()
{
    Vec3 position = node->Position();
    // With xOffset (-10, 10) x stays between -16.5 and 16.5. The lower bound must not exceed the
    // upper one, as std::clamp requires.
    position.x = std::clamp(position.x, xOffset.x - halfWidth, xOffset.y + halfWidth);
    position.y = std::clamp(position.y, yOffset.x - halfHeight, yOffset.y + halfHeight);
    node->SetPosition(position);
}

void Chip::OnBeginDrag(const PointerEvent& event)
{
    if (page->IsWin || !dragEnable || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    parent = nullptr;
    IsTriggerEnter = false;
    uidepth->SetOrder(SortingLayer::GameUI, ++maxOrder);
    const Vec3 from = target->Position();
    DragOffset = Vec3(Vec2(from) - event.WorldPosition(), from.z);
    Play(BeginDragSound);
}

void Chip::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || !dragEnable || IsGameLevelPaused() || IsTriggerEnter)
        return;
    if (isSeated) {
        // With the default of 200, a chip seated with the pointer at (500, 900) still holds at
        // (620, 1060), exactly 200 away, and tears loose beyond that. IsTriggerEnter ends the drag
        // that seated it, so this happens in a later one.
        if (Distance(event.position, TriggerPos) <= DragDistance)
            return;
        isSeated = false;
        TriggerPos = {};
        isOk = false;
        parent = nullptr;
        // A seating jump still under way would pull against the drag.
        node->KillTweens();
        node->ScaleTo(tornScale, jumpSeconds);
        const Vec3 angles = node->Angles(Space::Local);
        node->RotateTo(Vec3(Vec2(angles), angles.z + static_cast<float>(Random::Int(-10, 10))), jumpSeconds,
                       Space::Local);
    }
    target->SetPosition(Vec3(Reach::Nearest(target, event.WorldPosition() + Vec2(DragOffset)), DragOffset.z));
}

void Chip::OnEndDrag(const PointerEvent&)
{
    // A drag that ends in a pause is settled all the same: ignored, it would leave a chip that was torn loose still
    // holding its old slot.
    if (!dragEnable)
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    // Another chip may have taken the slot in the meantime, by another finger or by settling there itself.
    if (parent && !IsFreeFor(parent)) {
        parent = nullptr;
        isSeated = false;
        isOk = false;
    }
    if (const Ref<Node> slot = std::exchange(parent, nullptr)) {
        node->SetParent(slot);
        node->KillTweens();
        // Now that the chip is the slot's child, its place is the local origin. This replaces the
        // jump in world space, which may not have finished.
        node->MoveTo(Vec3(0), jumpSeconds, Space::Local);
        node->RotateTo(WinEuler, jumpSeconds, Space::Local);
        node->ScaleTo(1, jumpSeconds);
        Vibrate(15, 0, 1, 0.5f);
        uidepth->SetOrder(SortingLayer::GameUI, WinOrder);
        page->CheckWin();
    } else {
        isSeated = false;
        isOk = false;
        node->SetParent(page->chipNode);
        node->ScaleTo(1, jumpSeconds);
        Play(EndDragSound);
    }
}

void Chip::OnTriggerBegin(const Contact2D& other)
{
    const Ref<Node> slot = other.node;
    if ((IsOwnSlot(slot) || slot->tag == PuzzleChipTag) && IsFreeFor(slot)) {
        // A slot that already holds this chip counts as free too, but touching it again should not
        // repeat TriggerSound.
        const bool wasEmpty = slot->ChildCount() == 0;
        SeatIn(slot);
        if (isOk) {
            OnDargTrue();
            Play(OkDragSound);
        } else if (wasEmpty) {
            Play(TriggerSound);
        }
    }
}

bool Chip::IsFreeFor(Ref<Node> slot) const
{
    return slot->ChildCount() == 0 || (slot->ChildCount() == 1 && slot->Child(0) == node);
}

void Chip::SeatIn(Ref<Node> slot)
{
    IsTriggerEnter = true;
    isSeated = true;
    TriggerPos = Input::Position();
    parent = slot;
    node->KillTweens();
    node->MoveTo(slot->Position(), jumpSeconds);
    node->RotateTo(slot->Angles() + WinEuler, jumpSeconds, Space::Local);
    node->ScaleTo(1, jumpSeconds);
    isOk = IsOwnSlot(slot);
}

} // namespace game
