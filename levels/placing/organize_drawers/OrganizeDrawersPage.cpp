/*
 * Runs a drawer that is pulled open once and things that are then sorted into its compartments.
 * The drawer moves along a vertical track, and when it has slid fully open it sets OpenDragArea on
 * the page. Until then the things are kept to the desk and cannot be placed; afterwards they may
 * go anywhere on the screen. A thing let go near the middle of its own compartment becomes that
 * compartment's child, sets isOk and has the page check for the win. Apart from this, a small
 * trigger component hides chosen nodes while a named node touches it.
 */
#include "levels/placing/organize_drawers/OrganizeDrawersPage.h"

#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The drawer's track, in anchored y: shut at the top, open at the bottom.
constexpr float shutY = 1200;
constexpr float openY = -350;
/// Let go at or below this, it opens.
constexpr float opensBelow = 100;
/// How far, in units a step, the drawer must move for the sliding sound to go on.
constexpr float slideStep = 2;
constexpr float slideQuiet = 0.1f;
/// How near, in world units, a thing must lie to the middle of its compartment.
constexpr float compartmentReach = 0.5f;
constexpr int placedOrder = 3;
constexpr float tiltDegrees = 15;

} // namespace

REGISTER_COMPONENT(OrganizeDrawersPage);
REGISTER_COMPONENT(DrawersController);
REGISTER_COMPONENT(DrawersItemController);
REGISTER_COMPONENT(OrganizeDrawersItemTriggerController);

void OrganizeDrawersPage::OnCreate()
{
    deskRT = node->Find("Desk");
}

// The list is made once, so a thing that later hangs under its compartment instead of the page is
// still checked.
void OrganizeDrawersPage::OnStart()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Item"))
            itemList.push_back(child->Get<DrawersItemController>());
}

void OrganizeDrawersPage::CheckItemsOk()
{
    if (IsWin)
        return;
    for (const auto& item : itemList)
        if (!item->isOk)
            return;
    Win();
}

void DrawersController::OnCreate()
{
    page = node->GetAbove<OrganizeDrawersPage>();
    coll = node->Get<Collider2D>();
}

void DrawersController::OnColliderPress(const PointerEvent& event)
{
    if (IsLocked() || IsGameLevelPaused())
        return;
    isDown = true;
    node->KillTweens();
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    startY = node->AnchoredPosition().y;
}

void DrawersController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || IsLocked() || IsGameLevelPaused())
        return;
    // Just the height follows the pointer. The world position is set first and read back as
    // anchored, because the ends of the track are given in anchored units.
    node->SetPosition(Vec3(node->Position().x, event.WorldPosition().y + posDelta.y, 0));
    const float y = std::clamp(node->AnchoredPosition().y, openY, shutY);
    node->SetAnchoredPosition({node->AnchoredPosition().x, y});

    // A step from 1200 to 1195 moves 5 and keeps the sound going; steps of 2 or less add up their
    // time and stop it after 0.1 s.
    if (std::abs(y - startY) > slideStep) {
        Audio().CheckEff("chouti");
        timer = 0;
    } else if ((timer += Time::Delta()) > slideQuiet) {
        timer = 0;
        Audio().StopEFF("chouti");
    }
    // Moved along at each step, so the next comparison measures one step and not the whole drag.
    startY = y;
}

void DrawersController::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || IsLocked())
        return;
    isDown = false;
    Audio().StopEFF("chouti");
    Audio().PlayEFF("choutiting");
    // Let go at 300, the drawer goes back up to 1200; at 100 or lower it slides on down to -350.
    if (node->AnchoredPosition().y > opensBelow) {
        node->MoveYTo(shutY, 0.25f, Space::Anchored).SetEase(Ease::OutQuad).OnComplete(this, [] {
            Vibrate(18, 0, 0.8f, 0.2f);
        });
        return;
    }
    // The collider goes off at the end of the slide, so the drawer takes no more presses and stays
    // open. Things can be placed from that moment on.
    node->MoveYTo(openY, 0.2f, Space::Anchored).SetEase(Ease::OutQuad).OnComplete(this, [this] {
        coll->SetEnabled(false);
        page->OpenDragArea = true;
        Vibrate(18, 0, 0.8f, 0.2f);
    });
}

void DrawersItemController::OnCreate()
{
    page = node->GetAbove<OrganizeDrawersPage>();
    coll = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
}

void DrawersItemController::OnUpdate()
{
    // A placed thing is a child of its compartment, so its anchored position is no longer in the
    // page's units and these limits would not fit it.
    if (page->IsWin || IsGameLevelPaused() || isOk)
        return;
    // The box of the thing as it is turned, in the page's units.
    const Vec2 size = node->Size();
    const float angle = Radians(node->Angle());
    // Half the width and height of the turned box: 200 by 100 turned by 90 degrees gives 50 by
    // 100.
    const Vec2 half = Vec2(std::abs(std::cos(angle)) * size.x + std::abs(std::sin(angle)) * size.y,
                           std::abs(std::sin(angle)) * size.x + std::abs(std::cos(angle)) * size.y) /
                      2.f;
    const Vec2 screen = page->node->Size() / 2.f;
    Vec2 low = half - screen;
    Vec2 high = screen - half;
    // With the drawer not yet open, the limits are the width of the desk and its lower edge.
    if (!page->OpenDragArea) {
        const Rect desk = page->GetDeskRect();
        const float deskWidth = desk.Size().x;
        low = {half.x - deskWidth / 2, page->GetDeskAnchorPos().y + desk.min.y + half.y};
        high.x = deskWidth / 2 - half.x;
    }
    // A quarter of it may leave the top of the screen.
    high.y = screen.y - half.y / 2;
    const Vec2 at = node->AnchoredPosition();
    // A thing larger than its space would put the high limit below the low one, which std::clamp
    // does not allow; the max pins it to the low limit instead.
    node->SetAnchoredPosition(
        {std::clamp(at.x, low.x, std::max(low.x, high.x)), std::clamp(at.y, low.y, std::max(low.y, high.y))});
    Reach::Keep(node);
}

void DrawersItemController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    node->KillTweens();
    node->ScaleTo(1.05f, 0.1f);
    node->RotateTo(Vec3(0), 0.1f);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    // Once the drawer is open a held thing passes through the others; before that it stays solid
    // and bumps into them.
    if (page->OpenDragArea)
        coll->isTrigger = true;
    isDown = true;
    // Lifted, it leaves its compartment at once.
    compartment.Clear();
    // Back under the page, so that the limits in OnUpdate apply to it again.
    LeaveCompartment();
    uIDepth->SetOrder(SortingLayer::GameUI, page->uiDepth++);
    node->SetZ(static_cast<float>(page->ZDepth--), Space::Anchored);
    PlayEFF();
}

void DrawersItemController::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(event.WorldPosition() + posDelta);
}

void DrawersItemController::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || page->IsWin)
        return;
    if (page->OpenDragArea)
        coll->isTrigger = false;
    isDown = false;
    node->KillTweens();
    node->RotateTo(Random::Float(-tiltDegrees, tiltDegrees), 0.1f);
    node->ScaleTo(1, 0.1f);
    PlayEFF();
    Vibrate(18, 0, 0.7f, 0.3f);
}

void DrawersItemController::PlayEFF()
{
    static const std::map<std::string, std::string, std::less<>> clips{
        {"Item01", "choutibaozi"},        {"Item02", "choutihaimian"},   {"Item03", "choutidaoluoxia"},
        {"Item04", "choutiganmianzhang"}, {"Item05", "choutikuaizi"},    {"Item09", "choutibaozi"},
        {"Item10", "choutidaoluoxia"},    {"Item11", "choutidaoluoxia"}, {"Item12", "choutiqiecaiban"},
    };
    // A name without an entry, such as "Item06", makes no sound.
    if (const auto clip = clips.find(node->name); clip != clips.end())
        Audio().PlayEFF(clip->second);
}

void DrawersItemController::LeaveCompartment()
{
    isOk = false;
    // OnTriggerStay calls this again and again for a thing that is not placed, so the parent is
    // set only when it differs.
    if (node->Parent() != page->node)
        node->SetParent(page->node);
}

void DrawersItemController::OnTriggerStay(const Contact2D& other)
{
    if (page->IsWin)
        return;
    // Only its own compartment takes it or gives it up: the others that it brushes against leave it as it is.
    const Ref<Node> area = other.node;
    // The name alone is not enough: the thing and its compartment share it, so the parent must be
    // "Drawers" too.
    const bool isOwn = area->name == node->name && area->Parent() && area->Parent()->name == "Drawers";
    // All must hold at once: its own compartment, not held, drawer open, and less than 0.5 from
    // the middle.
    compartment.Touch(area, isOwn && !isDown && page->OpenDragArea &&
                                Distance(Vec2(node->Position()), Vec2(area->Position())) < compartmentReach);
    const Ref<Node> place = compartment.Get();
    if (!place) {
        LeaveCompartment();
        return;
    }
    // A thing already placed stops here, or each further contact would restart the tweens below. A
    // compartment that has a child takes no second one.
    if (isOk || place->ChildCount() > 0)
        return;
    node->SetParent(place);
    // Ends the random tilt from the release, which would work against the turn to 0.
    node->KillTweens();
    node->RotateTo(Vec3(0), 0.1f);
    node->MoveTo(Vec2(place->Position()), 0.1f);
    node->ScaleTo(1, 0.1f);
    // Set before CheckItemsOk, which reads it; otherwise the last thing placed would not win the
    // level.
    isOk = true;
    uIDepth->SetOrder(SortingLayer::GameUI, placedOrder);
    node->SetZ(0, Space::Anchored);
    page->CheckItemsOk();
}

void DrawersItemController::OnTriggerEnd(const Contact2D& other)
{
    // Only the contact is dropped here; isOk and the parent stay until the next stay contact or
    // press.
    compartment.Leave(other.node);
}

void OrganizeDrawersItemTriggerController::Describe(Fields& fields)
{
    fields("triggerTarget", triggerTarget);
    fields("targetTriggers", targetTriggers);
}

void OrganizeDrawersItemTriggerController::Show(const Contact2D& other, bool shown)
{
    // Compared by name, so any node named like the target sets it off. Without a target nothing
    // happens.
    if (!triggerTarget || other.node->name != triggerTarget->name)
        return;
    // Hidden while the contact lasts and shown again when it ends; empty entries in the list are
    // passed over.
    for (const Ref<Node>& target : targetTriggers)
        if (target)
            target->SetActive(shown);
}

void OrganizeDrawersItemTriggerController::OnTriggerStay(const Contact2D& other)
{
    Show(other, false);
}

void OrganizeDrawersItemTriggerController::OnTriggerEnd(const Contact2D& other)
{
    Show(other, true);
}

} // namespace game
