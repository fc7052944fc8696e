/*
 * Turns the boxes that a subclass measures into sizes and positions for a node's active children.
 * Measure works right and down from a zero corner; Arrange adds padding and alignment, flips y for
 * the node's upward axis, and records the resulting sizes. OnLateUpdate compares fresh sizes with
 * that record, so only a difference costs a new arrangement.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

void Layout::Describe(Fields& fields)
{
    fields("padding", padding);
    fields("align", align);
    fields("fitWidth", fitWidth);
    fields("fitHeight", fitHeight);
}

void Layout::Arrange()
{
    std::vector<Ref<Node>> children = node->Children();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
    const std::vector<Rect> boxes = Measure(children);

    Vec2 needed;
    for (const Rect& box : boxes)
        needed = glm::max(needed, box.max);
    // Adding the difference keeps the padding: 300 wide with 10 on either side has 280 of room, so
    // children needing 200 make it 300 - 80 = 220. This must precede `corner`, which reads the new
    // Room().
    if (fitWidth || fitHeight)
        node->SetSize(node->Size() + (needed - Room()) * Vec2(fitWidth, fitHeight));

    // `align.y` counts from the bottom but the corner from the top: with 60 units spare, 1 gives 0
    // and 0 gives 60.
    const Vec2 corner = Vec2(padding) + (Room() - needed) * Vec2(align.x, 1 - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[i];
        const Vec2 pivot = corner + boxes[i].min + boxes[i].Size() * Vec2(child.Pivot().x, 1 - child.Pivot().y);
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSize(boxes[i].Size());
        child.SetAnchoredPosition({pivot.x, -pivot.y});
    }
    // Taken last, so that the resizing done above does not count as a change in the next frame.
    arranged = CurrentSizes();
}

Vec2 Layout::Room() const
{
    return node->Size() - Vec2(padding.x + padding.z, padding.y + padding.w);
}

void Layout::OnAssemble()
{
    if (IsEnabled())
        Arrange();
}

void Layout::OnLateUpdate()
{
    if (CurrentSizes() == arranged)
        return;
    // This may resize the node, which the outer layout then sees; the climb ends at the first
    // layout whose sizes still match.
    Arrange();
    // The layout around this one may have had its turn already.
    if (const Ref<Layout> outer = node->Parent()->Get<Layout>(); outer && outer->IsLive())
        outer->Layout::OnLateUpdate();
}

Layout::Sizes Layout::CurrentSizes() const
{
    Sizes sizes{{node, node->Size()}};
    for (const auto& child : node->RawChildren())
        if (child->IsActive())
            sizes.emplace_back(child.get(), child->Size());
    return sizes;
}

void RowLayout::Describe(Fields& fields)
{
    Layout::Describe(fields);
    fields("spacing", spacing);
}

std::vector<Rect> RowLayout::Measure(const std::vector<Ref<Node>>& children) const
{
    const int along = Axis();
    const int across = 1 - along;
    const float acrossShare = across == 0 ? align.x : 1 - align.y;
    float thickest = 0;
    for (const Ref<Node>& child : children)
        thickest = std::max(thickest, child->Size()[across]);

    std::vector<Rect> boxes;
    Vec2 corner;
    for (const Ref<Node>& child : children) {
        corner[across] = (thickest - child->Size()[across]) * acrossShare;
        boxes.push_back({corner, corner + child->Size()});
        // The spacing after the last child lies outside its box: widths 100 and 50 with spacing 10
        // need 160.
        corner[along] += child->Size()[along] + spacing;
    }
    return boxes;
}

void GridLayout::Describe(Fields& fields)
{
    Layout::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("vertical", vertical);
    fields("count", count);
}

std::vector<Rect> GridLayout::Measure(const std::vector<Ref<Node>>& children) const
{
    constexpr float slack = 0.001f;
    const Vec2 pitch = cellSize + spacing;
    // n cells have n - 1 gaps, so one spacing is added to the room: (320 + 10) / 110 gives 3 cells
    // of 100. The slack absorbs rounding and keeps the divisor above zero.
    const float fitting = (Room() + spacing + slack)[vertical] / std::max(pitch[vertical], slack);
    const size_t perLine = count > 0 ? count : std::max(1.0f, fitting);

    std::vector<Rect> boxes;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 corner = pitch * (vertical ? Vec2(i / perLine, i % perLine) : Vec2(i % perLine, i / perLine));
        boxes.push_back({corner, corner + cellSize});
    }
    return boxes;
}

} // namespace engine
