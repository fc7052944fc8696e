#include "levels/physics/hamburger/UIHamburgerPage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "toolkit/drag/BodyDrag.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float fallingGravityScale = 9.8f;
constexpr float heldScale = 1.05f;
constexpr float scaleSeconds = 0.2f;
/// A piece is at rest below these, in world units and degrees a second.
constexpr float restSpeed = 0.05f;
constexpr float restSpin = 3;
/// How long the finished stack must stand before it counts, so that a bounce that stops for an instant does not.
constexpr float standSeconds = 0.3f;
const std::array<std::string_view, 6> burgerOrder = {"down", "tomato", "cheese", "pork", "cucumber", "up"};

} // namespace

REGISTER_COMPONENT(UIHamburgerPage);
REGISTER_COMPONENT(hamburgerController);

void UIHamburgerPage::OnCreate()
{
    areaRect = node->Find("Area");
    AreaDown = node->Find("AreaDown");
    plate = node->Find("plate");
}

void UIHamburgerPage::OnStart()
{
    // The ingredients start in the tray's trigger, but belong to the play area.
    for (int i = AreaDown->ChildCount() - 1; i >= 0; --i)
        AreaDown->Child(i)->SetParent(areaRect);
}

bool UIHamburgerPage::IsStacked() const
{
    const Rect over = plate->Get<Collider2D>()->Bounds();
    std::vector<Ref<Node>> pieces;
    for (const Ref<Node>& piece : areaRect->Children()) {
        const auto body = piece->Get<Body2D>();
        const float x = body->Position().x;
        if (piece->Get<Collider2D>()->isTrigger || glm::length(body->velocity) >= restSpeed ||
            std::abs(body->angularVelocity) >= restSpin || x < over.min.x || x > over.max.x)
            return false;
        pieces.push_back(piece);
    }
    if (pieces.size() != burgerOrder.size())
        return false;
    std::ranges::sort(pieces, {}, [](const Ref<Node>& piece) { return piece->AnchoredPosition().y; });
    return std::ranges::equal(pieces, burgerOrder, {}, [](const Ref<Node>& piece) { return piece->name; });
}

void UIHamburgerPage::OnUpdate()
{
    if (IsWin)
        return;
    stackedSeconds = IsStacked() ? stackedSeconds + Time::Delta() : 0;
    if (stackedSeconds > standSeconds)
        Win();
}

void hamburgerController::OnCreate()
{
    target = node;
    page = node->GetAbove<UIHamburgerPage>();
    rig2D = node->Get<Body2D>();
    boxCollider2D = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
    // One that fell out of reach, such as onto the floor under the hint card, comes back to its place in the tray
    // and lies there as it did at first.
    if (const auto back = node->Get<ReturnToReach>())
        back->returned.Add(this, [this] {
            rig2D->gravityScale = 0;
            boxCollider2D->isTrigger = true;
            isExit = false;
        });
}

void hamburgerController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    PickUp(*rig2D);
    boxCollider2D->isTrigger = true;
    node->KillTweens();
    node->ScaleTo(heldScale, scaleSeconds);
    Audio().PlayEFF("yitanrou");
    uIDepth->SetOrder(SortingLayer::GameUI, ++maxOrder);
    DragComponent::OnBeginDrag(event);
}

void hamburgerController::OnEndDrag(const PointerEvent& event)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    if (isExit) {
        rig2D->gravityScale = fallingGravityScale;
        boxCollider2D->isTrigger = false;
    }
    node->KillTweens();
    node->ScaleTo(1, scaleSeconds);
    DragComponent::OnEndDrag(event);
}

void hamburgerController::OnTriggerStay(const Contact2D& contact)
{
    if (contact.node->name == "AreaDown")
        isExit = false;
}

void hamburgerController::OnTriggerEnd(const Contact2D& contact)
{
    if (contact.node->name == "AreaDown")
        isExit = true;
}

void hamburgerController::OnCollisionBegin(const Contact2D&)
{
    Audio().CheckEff("roufangxia");
}

} // namespace game
