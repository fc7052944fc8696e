/*
 * Goods come out of a queue up to two at a time, the next ones once all those already out are
 * packed. The page polls isOk on each update until the win, while each good sets its own isOk from
 * trigger contacts with its spot. A press takes a good out of gravity and turns it upright, a drag
 * moves its body, and a release lets it fall.
 */
#include "levels/placing/shopping_cart/ShoppingCartPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// How near, in world units, a good must rest to the middle of its spot.
constexpr float spotReach = 0.5f;
constexpr float fallingGravity = 6;
constexpr float uprightRate = 4;
constexpr const char* heldLayer = "Held";

bool IsGood(const Ref<Node>& node)
{
    return node->name.starts_with("Item");
}

} // namespace

REGISTER_COMPONENT(ShoppingCartPage);
REGISTER_COMPONENT(ShoppingItemController);

void ShoppingCartPage::OnStart()
{
    const auto children = node->Children();
    // The first child is left out of the queue, so the page must have at least one child.
    itemList.assign(children.begin() + 1, children.end());
}

void ShoppingCartPage::OnUpdate()
{
    if (IsWin)
        return;
    // An empty outList counts as packed, which brings out the first goods on the first update.
    const bool allPacked =
        std::ranges::all_of(outList, [](const Ref<Node>& good) { return good->Get<ShoppingItemController>()->isOk; });
    if (allPacked) {
        if (!itemList.empty()) {
            // Five goods in the queue come out as 2, 2 and 1.
            const auto shown = itemList.begin() + std::min<std::ptrdiff_t>(2, std::ssize(itemList));
            for (auto good = itemList.begin(); good != shown; ++good) {
                (*good)->SetActive(true);
                outList.push_back(*good);
            }
            itemList.erase(itemList.begin(), shown);
        }
        Audio().CheckEff("gouwuchexialuo");
    }
    for (const Ref<Node>& child : node->Children())
        if (IsGood(child) && !child->Get<ShoppingItemController>()->isOk)
            return;
    Win();
}

void ShoppingItemController::Describe(Fields& fields)
{
    fields("raycastDistance", raycastDistance);
}

void ShoppingItemController::OnCreate()
{
    rb = node->Get<Body2D>();
    page = node->GetAbove<ShoppingCartPage>();
}

void ShoppingItemController::PlayPickSound()
{
    Audio().CheckEff("gouwuchenaqi" + std::to_string(Random::Int(1, 4)));
}

void ShoppingItemController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    // Cleared together with isOk, so a lifted good stops counting as packed at once, without
    // waiting for a contact to end.
    spot.Clear();
    isOk = false;
    // Remembered before the switch to the held layer, for the release to restore.
    restingLayer = node->Layer();
    node->SetLayer(heldLayer);
    rb->gravityScale = 0;
    rb->Halt();
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Stop("RotateCoroutine");
    Start("RotateCoroutine", RotateCoroutine());
    PlayPickSound();
}

Routine ShoppingItemController::RotateCoroutine()
{
    const float r0 = rb->Rotation();
    // At a rate of 4 this takes about a quarter of a second: a tilt of 40 degrees is down to 20
    // when t is 0.5.
    for (float t = 0; t < 1; t += uprightRate * Time::Delta()) {
        rb->MoveRotation(r0 * (1 - t));
        co_await NextFrame();
    }
    // The loop can end a little short of upright, so the last step is set outright before the
    // rotation is frozen.
    rb->SetRotation(0);
    rb->freezeRotation = true;
}

void ShoppingItemController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    rb->MovePosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void ShoppingItemController::OnColliderRelease(const PointerEvent&)
{
    // A pause does not hold back the release, or the good would stay weightless on the held layer.
    if (!isDown || page->IsWin)
        return;
    isDown = false;
    node->SetLayer(restingLayer);
    rb->gravityScale = fallingGravity;
    rb->Halt();
    Stop("RotateCoroutine");
    rb->Unfreeze();
    PlayPickSound();
}

void ShoppingItemController::OnTriggerStay(const Contact2D& other)
{
    // Only its own spot packs or unpacks it: the spots of its neighbours, which it may touch as well, leave it as it
    // is.
    const bool rests = other.node->name == node->name && !isDown &&
                       Distance(Vec2(node->Position()), Vec2(other.node->Position())) < spotReach;
    spot.Touch(other.node, rests);
    isOk = static_cast<bool>(spot.Get());
}

void ShoppingItemController::OnTriggerEnd(const Contact2D& other)
{
    spot.Leave(other.node);
    isOk = static_cast<bool>(spot.Get());
}

void ShoppingItemController::OnCollisionBegin(const Contact2D& other)
{
    Vibrate(15, 0, 0.6f, 0.2f);
    if (isOk)
        return;
    const Vec2 from(node->Position());
    const auto hits = Physics2D::CastRayAll(from, {0, -1}, raycastDistance + 0.1f);
    // The ray starts at the good's own middle and may hit it, and a trigger holds nothing up, so
    // neither counts as ground.
    const bool standsOnSomething = std::ranges::any_of(
        hits, [&](const RayHit2D& hit) { return hit.node != node && hit.collider && !hit.collider->isTrigger; });
    if (!standsOnSomething)
        return;
    const Ref<ShoppingItemController> good = other.node->Get<ShoppingItemController>();
    // Landing on another good sounds only if that one is packed; touching anything else sounds
    // only if the contact is below this good's middle.
    if (IsGood(other.node) ? good && good->isOk : other.point.y < from.y)
        Audio().CheckEff("gouwuchefangxia");
}

} // namespace game
