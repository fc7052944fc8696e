/*
 * Spreads the cells of a grid evenly over its node.
 */
#include "toolkit/widgets/UIGridLayoutGroup.h"

namespace game {

REGISTER_COMPONENT(UIGridLayoutGroup);

void UIGridLayoutGroup::OnStart()
{
    if (count <= 0)
        return;
    const int lines = node->ChildCount() / count;
    const Vec2 cells = vertical ? Vec2(lines, count) : Vec2(count, lines);
    // Three cells of 20 in a width of 100 leave 40 for 4 gaps, so 10 each.
    spacing = glm::max((node->Size() - cellSize * cells) / (cells + 1.f), 0.f);
    padding = glm::floor(Vec4(spacing, spacing));
    Arrange();
}

} // namespace game
