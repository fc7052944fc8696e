/*
 * Lets the player pull pieces off their holder and wins when none is left. A piece only turns
 * under a short pull; a longer one moves it to the page's own node, and from then on it follows
 * the finger. Let go, it falls, goes back under the page's parent as an inactive node and has the
 * page count again.
 */
#include "toolkit/drag/ChildDragComponent.h"

#include "toolkit/drag/Reach.h"
#include "toolkit/rotators/Pointing.h"

#include <utility>

namespace game {
namespace {

constexpr float shakeSeconds = 0.5f;
constexpr float shakeDegrees = 0.5f;
constexpr float fallSeconds = 0.5f;
constexpr float belowScreenY = -20;

} // namespace

REGISTER_COMPONENT(dragbase);
REGISTER_COMPONENT(ChildDragComponent);

void dragbase::Describe(Fields& fields)
{
    fields("parent", parent);
}

void dragbase::OnStart()
{
    if (!parent)
        parent = node->Find("parnet");
}

void dragbase::CheckWin()
{
    if (std::ranges::none_of(parent->Children(), [](Ref<Node> piece) { return piece->IsActive(); }))
        Win();
}

void ChildDragComponent::Describe(Fields& fields)
{
    fields("rotateRange", rotateRange);
    fields("DragDistance", DragDistance);
}

void ChildDragComponent::OnStart()
{
    if (!page)
        page = node->GetAbove<dragbase>();
}

void ChildDragComponent::OnBeginDrag(const PointerEvent& event)
{
    beginPos = event.position;
}

void ChildDragComponent::OnDrag(const PointerEvent& event)
{
    if (Distance(event.position, beginPos) <= DragDistance) {
        node->SetAngles({0, 0, Clamp(PointUpAxis(*node, event.position), rotateRange.x, rotateRange.y)});
        return;
    }
    // The flag is cleared as it is read and never set again, so a piece comes loose only once.
    if (std::exchange(isFirst, false))
        OnCanDrag();
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition()), 0));
}

void ChildDragComponent::OnEndDrag(const PointerEvent&)
{
    if (!isFirst)
        node->MoveYTo(belowScreenY, fallSeconds).OnComplete(this, [this] { OnComplete(); });
}

void ChildDragComponent::OnCanDrag()
{
    // The holder is still the parent here; after the next line it would be the page that shakes.
    node->Parent()->ShakeRotation(shakeSeconds, {.strength = Vec3(shakeDegrees)});
    node->SetParent(page->node);
}

void ChildDragComponent::OnComplete()
{
    node->SetParent(page->parent);
    // Must precede CheckWin, which would otherwise count this piece as still there.
    node->SetActive(false);
    page->CheckWin();
}

} // namespace game
