/*
 * Lets vases be slid into order and flowers be dropped into them, and wins when every vase passes
 * IsOK. The page ranks the vases by x each frame, so a dragged vase changes indices as it passes
 * others, and those make room. Both controllers share the page's currentObj, set on press and
 * cleared on release, which keeps a second object from being picked up. A released flower falls
 * until a vase's OnTriggerStay seats it in a slot.
 */
#include "levels/puzzle/vase_puzzle/VasePuzzlePage.h"

#include <cmath>

#include "engine/physics2d/Body2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Place i of the row, from the left.
constexpr float firstPlace = -470;
constexpr float placeStep = 235;
constexpr float rowHeight = -150;
constexpr float slideSeconds = 0.3f;

/// A vase takes a flower tilted less than this either way.
constexpr float tiltLimit = 30;
constexpr float fallGravity = 3;
constexpr int looseOrder = 10;
constexpr int inVaseOrder = 3;
constexpr float turnSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(VasePuzzlePage);
REGISTER_COMPONENT(VasePuzzleController);
REGISTER_COMPONENT(VasePuzzleFlowerController);

void VasePuzzlePage::OnCreate()
{
    for (const auto& child : node->Children())
        if (child->name.starts_with("Vase"))
            if (const Ref<VasePuzzleController> vase = child->Get<VasePuzzleController>())
                vases.push_back(vase);
}

void VasePuzzlePage::SortVases(bool needAnim)
{
    // Stable, so vases at the same x keep their order instead of swapping places from frame to
    // frame.
    std::ranges::stable_sort(vases, {}, [](const auto& vase) { return vase->rt->AnchoredPosition().x; });
    for (int i = 0; i < std::ssize(vases); ++i)
        vases[i]->RefreshIndex(i, needAnim, false);
}

void VasePuzzlePage::CheckWin()
{
    if (IsWin)
        return;
    if (std::ranges::all_of(vases, [](const auto& vase) { return vase->IsOK(); }))
        Win();
}

void VasePuzzleController::OnCreate()
{
    rt = node;
    triggerPos = node->Find("TriggerPos");
    page = node->GetAbove<VasePuzzlePage>();
}

void VasePuzzleController::RefreshIndex(int newIndex, bool needAnim, bool force)
{
    // The held vase only notes its new index, since the finger moves it. A vase whose index is
    // unchanged is left alone, or its slide would restart every frame.
    if (!force && (isDown || index == newIndex)) {
        index = newIndex;
        return;
    }
    index = newIndex;
    rt->KillTweens();
    // Index 0 stands at x = -470, index 2 at -470 + 2 * 235 = 0.
    const Vec2 place{firstPlace + static_cast<float>(index) * placeStep, rowHeight};
    if (needAnim)
        rt->MoveTo(place, slideSeconds, Space::Anchored);
    else
        rt->SetAnchoredPosition(place);
}

bool VasePuzzleController::IsOK() const
{
    for (const auto& slot : triggerPos->Children())
        if (slot->ChildCount() == 0 || slot->Child(0)->name != slot->name)
            return false;
    // Indices count from 0 and names from 1: "Vase3" belongs at index 2.
    return node->name.ends_with(std::to_string(index + 1));
}

bool VasePuzzleController::CanPutFlower(Ref<Node> currentFlower, Ref<Node>& target) const
{
    // A seated flower has a slot as its parent, so further contacts do not seat it again.
    if (currentFlower->Parent() != page->node)
        return false;
    for (const auto& slot : triggerPos->Children())
        if (slot->ChildCount() == 0) {
            target = slot;
            return true;
        }
    return false;
}

void VasePuzzleController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || page->currentObj || IsGameLevelPaused())
        return;
    page->currentObj = this;
    rt->KillTweens();
    isDown = true;
    // Keeps the gap between vase and finger, so the vase does not jump when grabbed off its
    // middle.
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    isPlayedSFX = false;
}

void VasePuzzleController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || page->currentObj.Get() != this || IsGameLevelPaused())
        return;
    rt->SetX(Reach::Nearest(rt, {event.WorldPosition().x + posDelta.x, rt->Position().y}).x);
    if (!std::exchange(isPlayedSFX, true))
        Audio().PlayEFF("shuitongyidong");
}

void VasePuzzleController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin || page->currentObj.Get() != this)
        return;
    page->currentObj = nullptr;
    isDown = false;
    // Sorting has already given the vase this index, so without force the call would return early
    // and leave it where it was let go.
    RefreshIndex(index, true, true);
    page->CheckWin();
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().StopEFF("shuitongyidong");
}

void VasePuzzleController::OnTriggerStay(const Contact2D& other)
{
    if (other.node->name != "Trigger" || page->IsWin)
        return;
    // The contact comes from a "Trigger" node two levels below the flower, hence the climb to its
    // grandparent.
    const Ref<Node> flowerNode = other.node->Parent() ? other.node->Parent()->Parent() : nullptr;
    const Ref<VasePuzzleFlowerController> flower = flowerNode ? flowerNode->Get<VasePuzzleFlowerController>() : nullptr;
    if (!flower || flower->isDown)
        return;
    // Brings the angle into -180 to 180: 350 becomes -10 and is accepted, while exactly 30 is
    // refused.
    const float angle = std::remainder(flowerNode->Angle(), 360.f);
    Ref<Node> slot;
    if (std::abs(angle) >= tiltLimit || !CanPutFlower(flowerNode, slot))
        return;
    flower->uIDepth->SetOrder(SortingLayer::GameUI, inVaseOrder);
    // Must precede the local tweens, which aim at the slot's own origin, and CheckWin, which looks
    // at the slots' children.
    flowerNode->SetParent(slot);
    flowerNode->KillTweens();
    flowerNode->RotateTo(0, turnSeconds, Space::Local);
    flowerNode->MoveTo(Vec3(0), turnSeconds, Space::Local).SetEase(Ease::InQuad);
    flower->rb->velocity = {};
    flower->rb->angularVelocity = 0;
    // Keeps gravity from pulling the flower out of the vase; the next press unfreezes it.
    flower->rb->FreezeAll();
    page->CheckWin();
    // A flower that does not fit the slot's name is held too, just without the sound.
    if (flowerNode->name.starts_with(slot->name))
        Audio().PlayEFF("ding");
}

void VasePuzzleFlowerController::OnCreate()
{
    page = node->GetAbove<VasePuzzlePage>();
    rb = node->Get<Body2D>();
    uIDepth = UIDepth::Of(node);
}

void VasePuzzleFlowerController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || page->currentObj || IsGameLevelPaused())
        return;
    page->currentObj = this;
    isDown = true;
    // Empties the slot the flower was in, and lets CanPutFlower accept it again later.
    node->SetParent(page->node);
    rb->Unfreeze();
    // A flower grabbed right after landing may still be gliding into its slot, which would work
    // against the finger.
    node->KillTweens();
    rb->KillTweens();
    rb->RotateTo(0, turnSeconds).OnComplete(this, [this] {
        rb->SetRotation(0);
        rb->freezeRotation = true;
    });
    rb->gravityScale = 0;
    rb->velocity = {};
    rb->angularVelocity = 0;
    // Starts at 11 and grows with each pickup, so a held flower's order is above the 10 of loose
    // ones.
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortIndex++);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    targetPos = node->Position();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("yaqianda");
}

void VasePuzzleFlowerController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || page->currentObj.Get() != this || IsGameLevelPaused())
        return;
    targetPos = event.WorldPosition() + posDelta;
}

void VasePuzzleFlowerController::OnUpdate()
{
    // OnDrag only stores the target; moving here keeps the body heading for it while the finger
    // rests.
    if (isDown && !page->IsWin && !IsGameLevelPaused())
        rb->MovePosition(Reach::Nearest(node, targetPos));
}

void VasePuzzleFlowerController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin || page->currentObj.Get() != this)
        return;
    page->currentObj = nullptr;
    isDown = false;
    uIDepth->SetOrder(SortingLayer::GameUI, looseOrder);
    // Undoes the upright lock and the zero gravity of the carry, so the flower can tip and fall.
    rb->freezeRotation = false;
    rb->gravityScale = fallGravity;
}

} // namespace game
