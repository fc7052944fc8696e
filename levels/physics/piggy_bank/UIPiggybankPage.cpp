/*
 * Dragging the bank feeds a clock, and each time the clock passes half a second the bank's
 * position is compared with the one last sampled; a big enough jump throws out one random coin.
 * The coins inside are the children of the hole node, so a coin leaves by being moved under the
 * page, and an empty hole wins the level. Gravity and free movement are taken from the bank while
 * it is held and given back on release.
 */
#include "levels/physics/piggy_bank/UIPiggybankPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"

namespace game {
namespace {

constexpr float sampleSeconds = 0.5f;
/// How far the bank must have gone between two samples to shake a coin out.
constexpr float shakeDistance = 200;
// Used as a gravity scale, so it multiplies the world's gravity rather than being an acceleration.
constexpr float gravity = 9.8f;
/// No bound but the floor's.
constexpr float open = 1e5f;

} // namespace

REGISTER_COMPONENT(UIPiggybankPage);
REGISTER_COMPONENT(Coin_PiggyBankController);

void UIPiggybankPage::OnCreate()
{
    target = node->Find("pig");
    rig2D = target->Get<Body2D>();
    holeRect = target->Find("hole");
}

void UIPiggybankPage::OnCollisionBegin(const Contact2D& contact)
{
    // The height at which the bank touches down becomes the lowest it can be dragged.
    if (contact.node->name == "pig")
        SetBoundary(-open, open, target->AnchoredPosition().y, open);
}

void UIPiggybankPage::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    rig2D->gravityScale = 0;
    rig2D->FreezeAll();
    DragCheckComponent::OnBeginDrag(event);
}

void UIPiggybankPage::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    DragCheckComponent::OnDrag(event);
    if (IsWin)
        return;
    curtime += Time::Delta();
    if (curtime <= sampleSeconds)
        return;
    Audio().PlayEFF("cunqianguanyaohuang");
    curtime = 0;
    const Vec2 position = target->AnchoredPosition();
    // Straight-line distance between samples, not the path travelled: a move of (160, 130) gives
    // about 206 and frees a coin, while a wide swing that ends where it began gives 0.
    const float distance = Length(position - curPosition);
    curPosition = position;
    if (distance > shakeDistance)
        FreeCoin();
}

void UIPiggybankPage::FreeCoin()
{
    const std::vector<Ref<Node>> inside = holeRect->Children();
    if (inside.empty())
        return;
    Audio().PlayEFF("jinbi");
    Vibrate(17, 0, 0.6f, 1);
    const Ref<Node> coin = inside[Random::Int(0, static_cast<int>(inside.size()))];
    coin->SetParent(node);
    coin->SetActive(true);
    const Ref<Body2D> body = coin->Get<Body2D>();
    const float side = Random::Int(0, 2) == 0 ? 1 : -1;
    body->AddForce({side * 1200, 1500});
    body->gravityScale = gravity;
    body->angularVelocity = 500;
    coin->Get<Collider2D>()->SetEnabled(true);
    // Reads the children again, since `inside` was taken before the coin left and still lists it.
    if (holeRect->Children().empty())
        Win();
}

void UIPiggybankPage::OnEndDrag(const PointerEvent& event)
{
    // Runs even while the level is paused, so a bank frozen when the drag began is let go.
    rig2D->gravityScale = gravity;
    rig2D->Unfreeze();
    DragCheckComponent::OnEndDrag(event);
}

void Coin_PiggyBankController::OnCreate()
{
    rig2D = node->Get<Body2D>();
}

void Coin_PiggyBankController::OnCollisionBegin(const Contact2D& contact)
{
    Audio().PlayEFF("yingbiluodi", Random::Float(0.8f, 1.1f));
    if (contact.node->name == "downboundary")
        node->Get<Collider2D>()->bounciness = 0;
}

} // namespace game
