#include "levels/placing/ui_brick_wall/UIBrickWallPage.h"

#include "engine/core/Screen.h"
#include "toolkit/drag/BodyDrag.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// How far out of the wall the gap holds the brick when it catches it.
constexpr float caughtOut = 150;
/// A push that starts closer than this sets the brick home.
constexpr float homeDistance = 20;
constexpr float mostPushIn = 20;
constexpr float mostPushOut = 10;
constexpr float moveSeconds = 0.2f;
constexpr float fallingGravity = 5;

} // namespace

REGISTER_COMPONENT(UIBrickWallPage);
REGISTER_COMPONENT(BrickWallController);

void BrickWallController::OnCreate()
{
    page = node->GetAbove<UIBrickWallPage>();
    target = node;
    rig2D = node->Get<Body2D>();
    resRect = node->Parent()->Find("result");
    spine_hui = resRect->Get<Skeleton>("spine_hui");
    // Across from the middle of the screen, up from its bottom edge, where the brick is anchored.
    const Vec2 size = node->Size();
    const Vec2 pivot = node->Pivot();
    SetBoundary(-Screen::width * 0.5f + size.x * pivot.x, Screen::width * 0.5f - size.x * (1 - pivot.x),
                size.y * pivot.y, Screen::height - size.y * (1 - pivot.y));
}

void BrickWallController::OnCollisionBegin(const Contact2D& other)
{
    if (other.node->name == "ground")
        minY = node->AnchoredPosition().y;
    else if (other.node->name == "wall")
        maxX = node->AnchoredPosition().x;
}

void BrickWallController::OnTriggerBegin(const Contact2D& other)
{
    if (other.node->name != "result")
        return;
    isIn = true;
    Audio().PlayEFF("zhuantousai");
    const Vec2 gap = resRect->AnchoredPosition();
    node->MoveTo(gap - Vec2(caughtOut, 0), moveSeconds, Space::Anchored);
}

void BrickWallController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name == "result")
        isIn = false;
}

void BrickWallController::OnBeginDrag(const PointerEvent& event)
{
    DragComponent::OnBeginDrag(event);
    // Weightless and still in the hand, even when it was caught as it fell.
    PickUp(*rig2D);
    beginPos = Vec3(event.position, 0);
    if (!isIn)
        Audio().PlayEFF("zhuantounaqi");
}

void BrickWallController::OnDrag(const PointerEvent& event)
{
    if (!isIn)
        DragComponent::OnDrag(event);
}

void BrickWallController::OnEndDrag(const PointerEvent& event)
{
    if (isIn)
        Push(event.position.x - beginPos.x);
    else
        DragComponent::OnEndDrag(event);
    rig2D->gravityScale = fallingGravity;
}

void BrickWallController::Push(float along)
{
    const float push = glm::clamp(along, -mostPushOut, mostPushIn);
    Audio().PlayEFF("zhuantouyidong");
    Vibrate(15, 0, 0.8f, 0.8f);
    const float gapX = resRect->AnchoredPosition().x;
    if (gapX - node->AnchoredPosition().x < homeDistance) {
        node->MoveXTo(gapX, moveSeconds, Space::Anchored).OnComplete(this, [this] { page->Win(); });
        return;
    }
    PlayAnimation();
    node->MoveXTo(node->AnchoredPosition().x + push, moveSeconds, Space::Anchored);
}

void BrickWallController::PlayAnimation()
{
    if (IsPlayAnim)
        return;
    IsPlayAnim = true;
    spine_hui->node->SetActive(true);
    SpineHelper::PlayAnimation(spine_hui, 0, "animation", true)->onComplete.Add(this, [this] {
        IsPlayAnim = false;
        spine_hui->node->SetActive(false);
    });
}

} // namespace game
