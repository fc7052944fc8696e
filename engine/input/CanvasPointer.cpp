/*
 * Turns one finger's positions into press, click, drag and hover calls. Press chooses the press
 * and drag targets, which then stay the same whatever comes under the finger, while hovering
 * follows the front node of each frame. Press must come before Hold and Release, as the
 * constructor only notes where the finger landed.
 */
#include "engine/input/CanvasPointer.h"

#include "engine/input/Delivery.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picking.h"

#include <utility>

namespace engine {
namespace {

constexpr float dragThreshold = 10;
/// A drag that costs another node its click must be more than the tremble of a tap.
constexpr float takeOverThreshold = 36;

} // namespace

Vec2 PointerEvent::WorldPosition() const
{
    return Camera::ViewOf(Camera::Main()).ScreenToPlane(position, Mat4(1)).value_or(Vec2());
}

Ref<Node> FrontNodeAt(Vec2 position, Ref<Node> scope)
{
    for (const auto& graphic : GraphicsAt(position))
        if (graphic->node->IsWithin(scope))
            return graphic->node;
    return {};
}

CanvasPointer::CanvasPointer(int pointer, Vec2 position, Ref<Node> scope)
    : event{pointer, position, {}, position, FrontNodeAt(position, scope)}, scope(scope)
{
}

void CanvasPointer::Press()
{
    Hover(event.pressed);
    pressTarget = NearestHandler<PressHandler, ClickHandler>(event.pressed, scope);
    dragTarget = NearestHandler<DragHandler>(event.pressed, scope);
    Deliver(pressTarget, &PressHandler::OnPointerDown, event);
}

void CanvasPointer::Hold(Vec2 position)
{
    event.delta = position - event.position;
    event.position = position;
    Hover(FrontNodeAt(position, scope));
    // A still finger gets this far because nodes may move beneath it, which changes the hovering.
    if (event.delta == Vec2(0))
        return;
    if (!isDragging && dragTarget)
        BeginDragIfFar();
    // After GiveUpDrag the target is null, and Deliver calls nobody.
    if (isDragging)
        Deliver(dragTarget, &DragHandler::OnDrag, event);
}

void CanvasPointer::Release(bool mayClick)
{
    event.delta = {};
    // Judged before the release, whose handler may move the node away or cover it.
    const bool clicks =
        mayClick && pressTarget &&
        pressTarget == NearestHandler<PressHandler, ClickHandler>(FrontNodeAt(event.position, scope), scope);
    Deliver(pressTarget, &PressHandler::OnPointerUp, event);
    if (clicks)
        Deliver(pressTarget, &ClickHandler::OnPointerClick, event);
    if (isDragging)
        Deliver(dragTarget, &DragHandler::OnEndDrag, event);
    // Without a front node, every entered node gets its exit.
    Hover({});
}

void CanvasPointer::BeginDragIfFar()
{
    // A button inside a scroll view makes the finger go 36 pixels before the view drags; a node
    // that takes both press and drag needs 10.
    const bool takesOver = pressTarget && pressTarget != dragTarget;
    if (Distance(event.position, event.pressPosition) < (takesOver ? takeOverThreshold : dragThreshold))
        return;
    isDragging = true;
    // The first OnDrag covers the whole way since the press, as OnBeginDrag reports the press
    // position: 12 pixels, say, though this frame brought only 3.
    event.delta = event.position - event.pressPosition;
    Deliver(dragTarget, &DragHandler::OnBeginDrag,
            PointerEvent{event.pointer, event.pressPosition, {}, event.pressPosition, event.pressed});
    // The target is emptied before the call, so Release sends it neither a second OnPointerUp nor
    // a click.
    if (takesOver)
        Deliver(std::exchange(pressTarget, nullptr), &PressHandler::OnPointerUp, event);
}

void CanvasPointer::Hover(Ref<Node> front)
{
    std::vector<Ref<Node>> under;
    // Climbs from the front node to the scope and collects each node with a hover handler, so a
    // child and its parent can both be entered.
    for (Ref<Node> node = front; (node = NearestHandler<HoverHandler>(node, scope));) {
        under.push_back(node);
        node = node == scope ? nullptr : node->Parent();
    }
    // The new list is in place before any handler runs, and exits go out before enters.
    const std::vector<Ref<Node>> before = std::exchange(entered, under);
    for (const Ref<Node>& node : before)
        if (std::ranges::find(under, node) == under.end())
            Deliver(node, &HoverHandler::OnPointerExit, event);
    for (const Ref<Node>& node : under)
        if (std::ranges::find(before, node) == before.end())
            Deliver(node, &HoverHandler::OnPointerEnter, event);
}

} // namespace engine
