/*
 * Hangs dragged utensils on hooks and wins when the hooks, in child order, hold them in number
 * order. The hooks' names are the shared state: a drop writes the utensil's name into the hook, a
 * lift resets it to "Pick", and Takes and CheckWin read it. Contacts keep triggerTarget up to date
 * between press and release, and a utensil that no hook takes is handed back to physics.
 */
#include "levels/placing/place_utensils/PlaceUtensilsPage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// How near, in world units, the Offset point must come to a hook.
constexpr float hookReach = 1;
constexpr float hangSeconds = 0.2f;
constexpr float fallingGravity = 5;

} // namespace

REGISTER_COMPONENT(PlaceUtensilsPage);
REGISTER_COMPONENT(PlaceUtensilsControler);

void PlaceUtensilsPage::CheckWin()
{
    const auto places = node->Find("Place")->Children();
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i]->name != "Pick_Item0" + std::to_string(i + 1))
            return;
    Win();
}

void PlaceUtensilsControler::OnCreate()
{
    page = node->GetAbove<PlaceUtensilsPage>();
    offsetRt = node->Find("Offset");
    rb = node->Get<Body2D>();
    uIDepth = UIDepth::Of(node);
}

void PlaceUtensilsControler::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // The first utensil lifted gets order 11 and depth -1, the next 12 and -1.2, so the latest one
    // lies in front.
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
    node->SetZ(page->zDepth, Space::Anchored);
    page->zDepth -= 0.2f;
    isDown = true;
    node->KillTweens();

    if (const Ref<Node> hook = std::exchange(hungOn, nullptr)) {
        hook->name = "Pick";
        offsetRt->Children().front()->SetActive(false);
    }
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    // While held, the body is stopped and frozen, so that the finger alone moves it. Hung on a
    // hook it stays so; only a release without a hook undoes it.
    rb->gravityScale = 0;
    rb->SetRotation(0);
    rb->Halt();
    rb->FreezeAll();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("mutoudongdong");
}

void PlaceUtensilsControler::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

void PlaceUtensilsControler::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || page->IsWin)
        return;
    isDownSfx = true;
    isDown = false;
    const Ref<Node> hook = triggerTarget.Get();
    // Asked again here, since the utensil may have moved since the last contact.
    if (hook && Takes(hook)) {
        hook->name = HeldName();
        hungOn = hook;
        node->KillTweens();
        // Shifts the node by the gap between Offset and hook. With the node at (0, 0), the Offset
        // at (0, 2) and the hook at (0.5, 2.6), it goes to (0.5, 0.6).
        const Vec2 target = Vec2(node->Position()) + Vec2(hook->Position()) - Vec2(offsetRt->Position());
        node->MoveTo(Vec3(target, 0), hangSeconds).OnComplete(this, [this] {
            offsetRt->Children().front()->SetActive(true);
        });
        // Judged at once by the names, without waiting for the slide, so the hook must be renamed
        // before this.
        page->CheckWin();
        Vibrate(15, 0, 1, 1);
    } else {
        rb->gravityScale = fallingGravity;
        rb->Unfreeze();
        Vibrate(15, 0, 0.8f, 0.3f);
    }
    Audio().PlayEFF("shitouda2");
}

bool PlaceUtensilsControler::Takes(const Ref<Node>& place) const
{
    if (place->Parent() != page->node->Find("Place"))
        return false;
    // "Pick" is free; "Pick_Item02" has an underscore and is open to Item02 alone.
    const bool isFree = place->name.find('_') == std::string::npos;
    return (isFree || place->name == HeldName()) &&
           Distance(Vec2(place->Position()), Vec2(offsetRt->Position())) < hookReach;
}

void PlaceUtensilsControler::OnTriggerStay(const Contact2D& other)
{
    triggerTarget.Touch(other.node, Takes(other.node));
}

void PlaceUtensilsControler::OnTriggerEnd(const Contact2D& other)
{
    triggerTarget.Leave(other.node);
}

void PlaceUtensilsControler::OnCollisionBegin(const Contact2D& other)
{
    // One landing sound per release: later bumps on "Down" stay silent until the utensil is let go
    // again.
    if (other.node->name != "Down" || !isDownSfx || isDown)
        return;
    isDownSfx = false;
    Audio().PlayEFF("mutoudala", Random::Float(0.8f, 1.1f), Random::Float(0.7f, 1));
}

} // namespace game
