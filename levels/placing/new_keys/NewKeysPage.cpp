/*
 * Lets keys be dragged onto five hooks and wins when they have hung there long enough in one of
 * two orders. A press or drag reaches the key directly or through a grip that passes it to its
 * parent key. Collisions with hooks are counted, make the key a child of the hook and let
 * OnPhysicsStep run its timer. CheckWin reads both results: isOn from the timer, and the order
 * from the hooks' children.
 */
#include "levels/placing/new_keys/NewKeysPage.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "framework/ui/UIDepth.h"
#include "toolkit/drag/BodyDrag.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Seconds a key must hang without a break.
constexpr float hangSeconds = 1.5f;
constexpr int hookInFront = 100, hookBehind = 1;

bool IsHook(const Ref<Node>& node)
{
    return node && node->name.size() >= 2 && node->name.starts_with("L_");
}

void DrawHook(const Ref<Node>& hook, int order)
{
    UIDepth::Of(hook)->SetOrder(SortingLayer::GameUI, order);
}

} // namespace

REGISTER_COMPONENT(NewKeysPage);
REGISTER_COMPONENT(NewKeyController);
REGISTER_COMPONENT(NewKeyGrip);

void NewKeysPage::OnCreate()
{
    l1 = node->Find("Board/L_1");
    l2 = node->Find("Board/L_2");
    l3 = node->Find("Board/L_3");
    l4 = node->Find("Board/L_4");
    l5 = node->Find("Board/L_5");
    yellowRing = node->Get<NewKeyController>("yellowRing");
    brownRing = node->Get<NewKeyController>("brownRing");
    longYellowRing = node->Get<NewKeyController>("longyellowRing");
    whiteRing = node->Get<NewKeyController>("whiteRing");
    blueRing = node->Get<NewKeyController>("blueRing");
}

bool NewKeysPage::HangsInOrder(const std::array<const char*, 5>& names) const
{
    const std::array<Ref<Node>, 5> hooks{l1, l2, l3, l4, l5};
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        // An empty hook has to be ruled out first, as front() needs a child. Of several children
        // the first alone counts.
        if (hooks[i]->ChildCount() == 0 || hooks[i]->Children().front()->name != names[i])
            return false;
    }
    return true;
}

void NewKeysPage::CheckWin()
{
    if (IsWin)
        return;
    // A key that slipped off can still be its hook's child, so the order alone would not show that
    // it hangs.
    for (const Ref<NewKeyController>& key : {yellowRing, brownRing, longYellowRing, whiteRing, blueRing})
        if (!key->isOn)
            return;
    // The second row is the first read backwards, so the keys may hang from either end.
    if (HangsInOrder({"yellowRing", "brownRing", "whiteRing", "blueRing", "longyellowRing"}) ||
        HangsInOrder({"longyellowRing", "blueRing", "whiteRing", "brownRing", "yellowRing"}))
        Win();
}

void NewKeyController::OnCreate()
{
    page = node->GetAbove<NewKeysPage>();
    rb = node->Get<Body2D>();
    // The ring is on while the key is not held, so that a key lying at the start rests on its ring.
    subColl = node->Get<Collider2D>("sub");
}

void NewKeyController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    held = true;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    PickUp(*rb);
    node->KillTweens();
    rb->SetRotation(0);
    rb->freezeRotation = true;
    subColl->SetEnabled(false);
    // Under the page the key no longer counts in HangsInOrder, even while it still touches the
    // hook it is taken from.
    node->SetParent(page->node);
    Audio().PlayEFF("yaoshinaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void NewKeyController::OnColliderDrag(const PointerEvent& event)
{
    if (!held || page->IsWin || IsGameLevelPaused())
        return;
    rb->MovePosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void NewKeyController::OnColliderRelease(const PointerEvent&)
{
    if (!held || page->IsWin)
        return;
    held = false;
    rb->gravityScale = 1;
    rb->Unfreeze();
    subColl->SetEnabled(true);
    Vibrate(15, 0, 0.8f, 0.4f);
}

void NewKeyController::OnCollisionBegin(const Contact2D& contact)
{
    const Ref<Node> hook = contact.node;
    if (!IsHook(hook))
        return;
    const auto found = std::ranges::find(touching, hook, &std::pair<Ref<Node>, int>::first);
    if (found != touching.end()) {
        // Further contacts with a hook already touched are just counted, without a second sound:
        // two contacts give 2, and the key stays on the hook until both have ended.
        ++found->second;
        return;
    }
    touching.emplace_back(hook, 1);
    DrawHook(hook, hookInFront);
    node->SetParent(hook);
    Audio().PlayEFF("yaoshifangxia");
}

void NewKeyController::OnCollisionEnd(const Contact2D& contact)
{
    const Ref<Node> hook = contact.node;
    if (!IsHook(hook))
        return;
    const auto found = std::ranges::find(touching, hook, &std::pair<Ref<Node>, int>::first);
    // The test against end() must come first, since the count is lowered through found.
    if (found == touching.end() || --found->second > 0)
        return;
    touching.erase(found);
    DrawHook(hook, hookBehind);
    if (!touching.empty()) {
        // Still on another hook: it counts there, and its time on hooks goes on.
        if (node->Parent() == hook)
            node->SetParent(touching.back().first);
        return;
    }
    isOn = false;
    stayTimer = 0;
}

void NewKeyController::OnPhysicsStep()
{
    if (touching.empty())
        return;
    // One second on L_1 and 0.6 on L_2 make 1.6, over 1.5, if the key met L_2 before it left L_1;
    // with a gap between them the timer starts again from zero.
    stayTimer += Time::Delta();
    if (stayTimer > hangSeconds)
        isOn = true;
}

// The grip looks its key up at each event; without a parent, or a controller on it, the event is
// dropped.
Ref<NewKeyController> NewKeyGrip::Ring() const
{
    return node->Parent() ? node->Parent()->Get<NewKeyController>() : Ref<NewKeyController>();
}

void NewKeyGrip::OnColliderPress(const PointerEvent& event)
{
    if (const Ref<NewKeyController> ring = Ring())
        ring->OnColliderPress(event);
}

void NewKeyGrip::OnColliderDrag(const PointerEvent& event)
{
    if (const Ref<NewKeyController> ring = Ring())
        ring->OnColliderDrag(event);
}

void NewKeyGrip::OnColliderRelease(const PointerEvent& event)
{
    if (const Ref<NewKeyController> ring = Ring())
        ring->OnColliderRelease(event);
}

} // namespace game
