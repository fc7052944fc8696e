/*
 * Carries a good under the finger, drops it, and lets trigger contacts settle it on a place. A
 * press freezes the body and makes its collider a trigger; a release undoes both, after which
 * OnTriggerStay pulls the good in and sets isOk. The place's node name records which good holds
 * it. Each good passes changes of isOk on to the page's goodsCount, which decides the win.
 */
#include "levels/placing/goods_shelves/GoodsShelvesPage.h"

namespace game {
namespace {

constexpr float snapReach = 0.8f;
constexpr float snapSeconds = 0.1f;
constexpr float heldScale = 1.05f;
constexpr float fallingGravity = 2;
// Below 20, where sortID starts, so a good picked up gets a higher order than the shelved ones.
constexpr int shelvedOrder = 15;

} // namespace

REGISTER_COMPONENT(GoodsShelvesPage);
REGISTER_COMPONENT(GoodsController);

void GoodsShelvesPage::OnUpdate()
{
    if (!IsWin && goodsCount == goodsTotal)
        Win();
}

void GoodsController::Describe(Fields& fields)
{
    fields("pickSfx", pickSfx);
    fields("putSfx", putSfx);
    fields("TriggerName", TriggerName);
}

void GoodsController::OnCreate()
{
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
    page = node->GetAbove<GoodsShelvesPage>();

    // It stays inside the shelves' rectangle.
    const Vec2 room = page->node->Find("shelves")->Size() / 2.f;
    const Vec2 half = node->Size() / 2.f;
    // Half the good's size comes off each side, so its edge stops at the border: shelves 1000 wide
    // and a good 100 wide give -450 to 450.
    leftLimit = half.x - room.x;
    rightLimit = room.x - half.x;
    downLimit = half.y - room.y;
    upLimit = room.y - half.y;
}

void GoodsController::OnUpdate()
{
    // Only a change since the last update is counted, so a good never adds itself twice.
    if (isOk != lastIsOk)
        page->goodsCount += isOk ? 1 : -1;
    lastIsOk = isOk;
}

void GoodsController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Audio().PlayEFF(pickSfx);
    Vibrate(15, 0, 0.8f, 0.8f);
    isOk = false;
    isDown = true;
    isIn = false;

    node->KillTweens();
    node->ScaleTo(heldScale, 0.1f);
    rb->gravityScale = 0;
    rb->FreezeAll();
    rb->Halt();
    coll->isTrigger = true;
    node->SetAngles({0, 0, 0});

    posDelta = Vec2(node->Position()) - event.WorldPosition();
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortID++);
    node->SetZ(static_cast<float>(page->ZDepth--), Space::Anchored);
}

void GoodsController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(event.WorldPosition() + posDelta);
    const Vec2 at = node->AnchoredPosition();
    node->SetAnchoredPosition({std::clamp(at.x, leftLimit, rightLimit), std::clamp(at.y, downLimit, upLimit)});
}

void GoodsController::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || page->IsWin)
        return;
    Audio().PlayEFF(putSfx);
    Vibrate(15, 0, 0.8f, 0.4f);
    isDown = false;
    // After a quick tap the press may still be scaling the good up, which would override the scale
    // set here.
    node->KillTweens();
    node->SetScale(1);
    coll->isTrigger = false;
    rb->Unfreeze();
    rb->gravityScale = fallingGravity;
}

void GoodsController::OnTriggerStay(const Contact2D& other)
{
    std::string& place = other.node->name;
    // A place held by another good, such as milk_milk1 for milk2, matches neither name and is
    // passed over.
    if (isDown || (place != TriggerName && place != HeldName()))
        return;
    if (Distance(Vec2(node->Position()), Vec2(other.node->Position())) >= snapReach) {
        isIn = false;
        isOk = false;
        return;
    }
    if (!isIn) {
        node->KillTweens();
        node->MoveTo(Vec2(other.node->Position()), snapSeconds);
        isIn = true;
        if (place.find('_') == std::string::npos)
            place = HeldName();
        uIDepth->SetOrder(SortingLayer::GameUI, shelvedOrder);
    }
    if (place.find(node->name) != std::string::npos)
        isOk = true;
}

void GoodsController::OnTriggerEnd(const Contact2D& other)
{
    std::string& place = other.node->name;
    // A good that merely brushes past must not free a place held by another.
    if (place != HeldName())
        return;
    isIn = false;
    isOk = false;
    place = place.substr(0, place.find('_'));
}

} // namespace game
