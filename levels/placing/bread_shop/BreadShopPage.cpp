/*
 * Lets breads be dragged onto places and wins once every bread rests on one of its own. The page
 * keeps the list of taken places, while each bread remembers its place in triggerObj and reports
 * through isOk, which the page polls on each update. Snapping happens in the trigger callbacks
 * after a release, not in the release itself, so isDown must be cleared first.
 */
#include "levels/placing/bread_shop/BreadShopPage.h"

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float placeReach = 0.8f;
constexpr float poseSeconds = 0.1f;
constexpr float heldScale = 1.13f;
constexpr int heldOrder = 10;
constexpr int restingOrder = 1;
/// Its breads follow the background and the trays.
constexpr int firstBread = 2;

} // namespace

REGISTER_COMPONENT(BreadShopPage);
REGISTER_COMPONENT(BreadShopBreadController);

Ref<BreadShopBreadController> BreadShopPage::HolderOf(Ref<Node> place) const
{
    for (const auto& [taken, holder] : triggers)
        if (taken == place)
            return holder;
    return nullptr;
}

// The first holder keeps the place. OnTriggerStay calls this again and again for a resting bread,
// and the check keeps the list to one entry a place.
void BreadShopPage::Take(Ref<Node> place, Ref<BreadShopBreadController> bread)
{
    if (!HolderOf(place))
        triggers.emplace_back(place, bread);
}

// Frees the place whoever holds it, so a bread must pass only the place it holds itself.
void BreadShopPage::Free(Ref<Node> place)
{
    std::erase_if(triggers, [&](const auto& taken) { return taken.first == place; });
}

void BreadShopPage::OnUpdate()
{
    if (IsWin)
        return;
    const auto& children = node->Children();
    for (size_t i = firstBread; i < children.size(); ++i)
        if (!children[i]->Get<BreadShopBreadController>()->isOk)
            return;
    Win();
}

void BreadShopBreadController::OnCreate()
{
    coll = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
    page = node->GetAbove<BreadShopPage>();
    originAngle = node->Angles(Space::Local);
}

void BreadShopBreadController::OnUpdate()
{
    // Held or not.
    Reach::Keep(node);
}

void BreadShopBreadController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Audio().PlayEFF("shunaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
    isDown = true;
    // A lifted bread blocks the win at once, yet its place stays reserved until the contact ends
    // or a later release finds it too far away.
    isOk = false;
    coll->isTrigger = true;
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    // A snap still under way would pull against the finger.
    node->KillTweens();
    node->ScaleTo(heldScale, poseSeconds);
    node->RotateTo(0, poseSeconds);
    posDelta = node->Position() - Vec3(event.WorldPosition(), 0);
}

void BreadShopBreadController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(event.WorldPosition(), 0) + posDelta);
}

void BreadShopBreadController::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || page->IsWin)
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("dameng3");
    isDown = false;
    node->KillTweens();
    uIDepth->SetOrder(SortingLayer::GameUI, restingOrder);
    // This turn back to the starting angle lasts only if no place takes the bread; otherwise
    // OnTriggerStay cancels it and turns the bread upright.
    node->RotateTo(originAngle, poseSeconds, Space::Local);
    node->ScaleTo(1, poseSeconds);
    coll->isTrigger = false;
}

void BreadShopBreadController::OnTriggerStay(const Contact2D& other)
{
    const Ref<Node> place = other.node;
    if (isDown || !IsOwnPlace(place))
        return;
    // A bread let go 0.5 from the place's centre is taken, one at 1.1 is not, even though the two
    // still touch.
    const bool isNear = Distance(Vec2(node->Position()), Vec2(place->Position())) < placeReach;
    const Ref<BreadShopBreadController> holder = page->HolderOf(place);
    if (!isNear || (holder && holder.Get() != this)) {
        // Another bread's place stays with it.
        if (triggerObj == place)
            LetGo();
        return;
    }
    // Moving straight from one place to another gives up the old one first, or it would stay
    // listed as taken.
    if (triggerObj && triggerObj != place)
        LetGo();
    page->Take(place, Ref<BreadShopBreadController>(this));
    triggerObj = place;
    isOk = true;
    node->KillTweens();
    node->ScaleTo(1, poseSeconds);
    node->RotateTo(0, poseSeconds);
    node->MoveTo(Vec2(place->Position()), poseSeconds);
}

void BreadShopBreadController::OnTriggerEnd(const Contact2D& other)
{
    // This also runs while the bread is held, so carrying it off frees its place for another.
    if (IsOwnPlace(other.node) && triggerObj == other.node)
        LetGo();
}

void BreadShopBreadController::LetGo()
{
    page->Free(std::exchange(triggerObj, nullptr));
    isOk = false;
}

} // namespace game
