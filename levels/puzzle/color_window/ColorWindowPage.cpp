/*
 * Pressing a pane claims the page's currentObj and moves the pane from its rack slot to the page,
 * where it grows to full size. While it is carried, contacts with the outline of the same name
 * keep targetObj up to date, and the release reads it. Without a target the pane flies back to its
 * slot; with one it glides in, its slot is removed from the rack, and it counts towards the win on
 * arrival.
 */
#include "levels/puzzle/color_window/ColorWindowPage.h"

#include "engine/scene/Node.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int paneCount = 28;
constexpr float slotWidth = 490;
constexpr float slotHeight = 440;
/// A held pane goes in within this of its outline.
constexpr float fitDistance = 1;
constexpr float liftSeconds = 0.2f;
constexpr float returnSeconds = 0.3f;
constexpr float closeSeconds = 0.1f;
constexpr int heldOrder = 20;
constexpr int restingOrder = 10;

} // namespace

REGISTER_COMPONENT(ColorWindowPage);
REGISTER_COMPONENT(ColorWindowPieceController);

void ColorWindowPage::OnCreate()
{
    contentRt = node->Find("Scroll View/Viewport/Content");
}

void ColorWindowPage::RefreshBar(Ref<Node> target)
{
    target->ScaleTo(0, closeSeconds).OnComplete(this, [this, target] {
        if (target)
            target->DestroyNow();
        // The emptied slot is destroyed at once, so it is no longer among these children. Three
        // remaining slots give a width of 1470 and centres at 245, 735 and 1225.
        const std::vector<Ref<Node>> slots = contentRt->Children();
        contentRt->SetSize({float(slots.size()) * slotWidth, slotHeight});
        for (size_t i = 0; i < slots.size(); ++i)
            slots[i]->MoveTo(Vec2(slotWidth / 2 + slotWidth * float(i), 0), returnSeconds, Space::Anchored);
    });
}

void ColorWindowPage::AddCount()
{
    // First true when count reaches 28, the last pane.
    if (++count > paneCount - 1)
        Win();
}

void ColorWindowPieceController::OnCreate()
{
    page = node->GetAbove<ColorWindowPage>();
    uIDepth = UIDepth::Of(node);
    originScale = node->Scale().x;
    originParent = node->Parent();
}

bool ColorWindowPieceController::IsIdle() const
{
    return isOk || page->IsWin || IsGameLevelPaused();
}

void ColorWindowPieceController::OnPointerDown(const PointerEvent& event)
{
    // A second finger cannot pick up another pane while one is held.
    if (IsIdle() || page->currentObj)
        return;
    page->currentObj = node;
    // Out of its slot, the pane is spared when RefreshBar shrinks and destroys that slot.
    node->SetParent(page->node);
    node->KillTweens();
    node->ScaleTo(1, liftSeconds);
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("boliluoxia");
}

void ColorWindowPieceController::OnDrag(const PointerEvent& event)
{
    if (IsIdle() || page->currentObj != node)
        return;
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
}

void ColorWindowPieceController::OnPointerUp(const PointerEvent&)
{
    // Unlike IsIdle, this lets a release through during a pause; otherwise currentObj would stay
    // set and block the other panes.
    if (isOk || page->IsWin || page->currentObj != node)
        return;
    page->currentObj = {};
    uIDepth->SetOrder(SortingLayer::GameUI, restingOrder);
    node->KillTweens();
    if (!targetObj) {
        // Back under the slot first, so that anchored zero below means the slot, wherever the rack
        // has scrolled.
        node->SetParent(originParent);
        node->ScaleTo(originScale, returnSeconds);
        node->MoveTo(Vec2(0, 0), returnSeconds, Space::Anchored);
        Vibrate(15, 0, 0.8f, 0.4f);
    } else {
        // Set before the glide, so the pane cannot be grabbed again and counted twice.
        isOk = true;
        Vibrate(15, 0, 1, 1);
        page->RefreshBar(originParent);
        node->MoveTo(Vec2(targetObj->Position()), returnSeconds).SetEase(Ease::OutExpo).OnComplete(this, [this] {
            page->AddCount();
        });
    }
    Audio().PlayEFF("bolidingling");
}

void ColorWindowPieceController::OnTriggerStay(const Contact2D& other)
{
    if (other.node->name != node->name)
        return;
    const bool isNear = Distance(Vec2(node->Position()), Vec2(other.node->Position())) < fitDistance;
    targetObj = isNear ? other.node : Ref<Node>{};
}

void ColorWindowPieceController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name == node->name)
        targetObj = {};
}

} // namespace game
