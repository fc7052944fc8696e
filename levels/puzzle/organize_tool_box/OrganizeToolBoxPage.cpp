/*
 * Wins when the lids rest on their colours and the pieces are in place. Tools play a clip chosen
 * by name and look for a group slot when they are let go. Lids are dragged freely instead, and
 * physics contacts decide whether they are in place, which is why a contact, too, can set off the
 * win check. Lids draw their front order from the page's counters, so the one lifted last lies on
 * top.
 */
#include "levels/puzzle/organize_tool_box/OrganizeToolBoxPage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float capPoseSeconds = 0.1f;
constexpr float heldCapScale = 1.1f;
constexpr int mostCapTilt = 15;

const char* ClipOf(const std::string& item)
{
    if (item == "Box")
        return "suliaoda";
    if (item == "Item01")
        return "meigongdao";
    if (item == "Item02")
        return "daimao";
    if (item == "Item03")
        return "suliaoda2";
    if (item == "Item04" || item == "Item05")
        return "ningluosi";
    // Strings compare character by character, which suits these numbers because they have two
    // digits. A screw's name sorts after "Item10" and so gets the last clip.
    return item >= "Item06" && item <= "Item10" ? "jinshuhuala" : "jinshuding";
}

} // namespace

REGISTER_COMPONENT(OrganizeToolBoxPage);
REGISTER_COMPONENT(OrganizeToolBoxItemController);
REGISTER_COMPONENT(OrganizeToolBoxCapController);

void OrganizeToolBoxPage::LevelCheckWin()
{
    // Lids are plain controllers and not group pieces, so their own isOk is read here.
    for (const auto& cap : node->GetInChildren<OrganizeToolBoxCapController>())
        if (!cap->isOk)
            return;
    WinIfPiecesAreOk(node);
}

void OrganizeToolBoxItemController::OnDown()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF(ClipOf(node->name));
}

void OrganizeToolBoxItemController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF(ClipOf(node->name));
    AcceptGroupSlot();
}

void OrganizeToolBoxItemController::OnOk()
{
    Vibrate(15, 0, 0.8f, 1);
    if (node->name != "Box")
        return;
    // The pots are children of this node, so it is switched on when the box settles.
    node->Find("Collision")->SetActive(true);
    // A lid that the box was set down on would be hidden under it for good, as the box stays in its place: it comes to
    // lie on the box instead.
    const Rect box = Reach::ScreenBox(node);
    // Whole screen rectangles are compared, so a lid that overlaps just a corner of the box's
    // bounds is lifted as well.
    for (const auto& cap : page->node->GetInChildren<OrganizeToolBoxCapController>())
        if (Reach::ScreenBox(cap->node).Overlaps(box))
            cap->LiftAboveOthers();
}

void OrganizeToolBoxCapController::OnCreate()
{
    page = node->GetAbove<OrganizeToolBoxPage>();
    coll = node->Get<Collider2D>();
}

void OrganizeToolBoxCapController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    coll->isTrigger = true;
    LiftAboveOthers();
    TweenPose(heldCapScale, 0);
    isDown = true;
    // Keeps the grabbed point under the finger: a lid at (100, 50) pressed at (90, 45) stays (10,
    // 5) ahead of it throughout the drag.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("jinshuding");
}

void OrganizeToolBoxCapController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void OrganizeToolBoxCapController::OnPointerUp(const PointerEvent&)
{
    // A pause does not stop the release, unlike the press and the drag: isDown would stay set, and
    // OnTriggerStay accepts no lid while it is.
    if (page->IsWin)
        return;
    coll->isTrigger = false;
    TweenPose(1, Random::Int(-mostCapTilt, mostCapTilt));
    isDown = false;
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("jinshuding");
}

void OrganizeToolBoxCapController::OnTriggerStay(const Contact2D& other)
{
    const std::string colour = node->name.substr(0, node->name.find('_'));
    if (isDown || page->IsWin || !other.node->name.starts_with(colour))
        return;
    isOk = true;
    // Asked again at each report while the contact lasts, so a lid that was placed before the last
    // tool still counts.
    page->CheckWin();
}

void OrganizeToolBoxCapController::LiftAboveOthers()
{
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, page->sortID++);
    node->SetZ(node->Position(Space::Anchored).z + page->ZDepth--, Space::Anchored);
}

void OrganizeToolBoxCapController::TweenPose(float scale, float angle)
{
    // A press within 0.1 s of a release would otherwise leave two tweens pulling at the same scale
    // and angle.
    node->KillTweens();
    node->ScaleTo(scale, capPoseSeconds);
    node->RotateTo(angle, capPoseSeconds);
}

} // namespace game
