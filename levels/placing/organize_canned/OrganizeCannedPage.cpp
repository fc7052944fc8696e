/*
 * Lets the player stack tins in the compartments of a shelf, with physics doing the falling. While
 * a tin is held it has no gravity and its collider is a trigger, and each drag step notes the
 * compartment it is over. On release it either slides to the middle of that compartment and drops
 * there, or falls past the shelf. Every frame each tin works out isOK anew, and the page wins when
 * no tin lacks it.
 */
#include "levels/placing/organize_canned/OrganizeCannedPage.h"

#include "toolkit/drag/Reach.h"
#include "toolkit/helpers/AreaCheck.h"

namespace game {
namespace {

/// How far from its compartment's middle a tin still counts, in world units.
constexpr float mostOffCentre = 0.45f;
constexpr float gravity = 8;
/// The tin of biscuits is light and drifts down.
constexpr float lightGravity = 5;
constexpr const char* lightTin = "item05";

} // namespace

REGISTER_COMPONENT(OrganizeCannedPage);
REGISTER_COMPONENT(OrganizeCannedController);

void OrganizeCannedPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.find("Area") != std::string::npos)
            areas.push_back(child);
}

Ref<Node> OrganizeCannedPage::CheckInArea(Ref<Node> targetRt)
{
    const Vec2 size = targetRt->Size();
    for (const Ref<Node>& area : areas)
        if (IsInArea(targetRt, area) && size.y < area->Size().y && size.x < area->Size().x)
            return area;
    return nullptr;
}

void OrganizeCannedPage::OnUpdate()
{
    for (const Ref<Node>& child : node->Children())
        if (const Ref<OrganizeCannedController> tin = child->Get<OrganizeCannedController>(); tin && !tin->isOK)
            return;
    Win();
}

void OrganizeCannedController::OnCreate()
{
    page = node->GetAbove<OrganizeCannedPage>();
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
}

float OrganizeCannedController::FallingGravity() const
{
    return node->name == lightTin ? lightGravity : gravity;
}

void OrganizeCannedController::OnUpdate()
{
    // Height is not frozen, so after the win a tin can still sink onto what is below it.
    if (page->IsWin) {
        rb->freezeX = true;
        rb->freezeRotation = true;
        return;
    }
    // "Area_item02" takes "item02". Only the sideways distance counts, so tins may stand on one
    // another: 0.4 off the middle passes, 0.5 does not. A tin that was never dragged has no areaRt
    // and does not count.
    isOK = !isDown && areaRt && areaRt->name.find(node->name) != std::string::npos &&
           std::abs(areaRt->Position().x - node->Position().x) < mostOffCentre;
}

void OrganizeCannedController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // The number rises with each press, so the tin taken last is drawn over those taken before.
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
    // Undoes the "ToIgnore" layer that a drop outside the shelf leaves on the tin.
    node->SetLayer("Default");
    isDown = true;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    coll->isTrigger = true;
    node->KillTweens();
    rb->KillTweens();
    // Stood almost upright at once, then turned the rest of the way.
    rb->SetRotation(rb->Rotation() / 360);
    // Without this and the halt, the body would go on falling or sliding between drag steps.
    rb->gravityScale = 0;
    rb->Halt();
    rb->RotateTo(0, 0.2f).OnComplete(rb, [rb = rb] { rb->SetRotation(0); });
    Vibrate(15, 0, 0.8f, 1);
    Audio().PlayEFF("guantouda");
}

void OrganizeCannedController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    Reach::Keep(node);
    // Looked up last, so that it fits the place where the tin ends up in this step.
    areaRt = page->CheckInArea(node);
}

void OrganizeCannedController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    isDown = false;
    if (!areaRt) {
        rb->gravityScale = FallingGravity();
        // It falls past the shelf boards, down to the counter.
        node->SetLayer("ToIgnore");
    } else {
        uIDepth->SetOrder(SortingLayer::GameUI, 1);
        // Gravity comes back after the slide, so the tin does not drop while it is still off the
        // middle.
        node->MoveXTo(areaRt->AnchoredPosition().x, 0.1f, Space::Anchored).OnComplete(rb, [this] {
            rb->gravityScale = FallingGravity();
        });
    }
    coll->isTrigger = false;
    rb->KillTweens();
    Vibrate(15, 0, 0.8f, 0.3f);
    Audio().PlayEFF("guantoukala");
}

} // namespace game
