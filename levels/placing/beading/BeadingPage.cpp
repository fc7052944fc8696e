/*
 * Slides beads along three strings and wins once the names on the second and third match the
 * first, rank by rank. A press records the bead in CurrentPickUpObj, which drag and release then
 * check, so a second finger cannot move another bead meanwhile. The page re-sorts every string on
 * each update around the held bead, and a release that goes through ends the hold and then tests
 * for the win.
 */
#include "levels/placing/beading/BeadingPage.h"

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int heldOrder = 20;
constexpr int restingOrder = 10;

} // namespace

REGISTER_COMPONENT(BeadingPage);
REGISTER_COMPONENT(BeadingController);

void BeadingPage::OnCreate()
{
    const std::array<const char*, 3> names{"Line01", "Line02", "Line03"};
    for (int i = 0; i < 3; ++i) {
        Row<BeadingController>& line = *Lines()[i];
        line.axis = RowAxis::TopToBottom;
        int index = 0;
        for (const Ref<Node>& child : node->Find(names[i])->Children()) {
            const Ref<BeadingController> bead = child->Get<BeadingController>();
            bead->sortingNum = index++;
            line.items.push_back(bead);
            // Only the first string is measured, since SlotOf starts all three from the same
            // height.
            if (i == 0)
                allHeight += child->Size().y;
        }
    }
}

void BeadingPage::OnStart()
{
    // The first sort learns every slot, so that a bead that already hangs in its own is let go there too.
    for (Row<BeadingController>* line : Lines())
        line->StartUp([&](int index, BeadingController&) { return SlotOf(*line, index); });
}

void BeadingPage::SortPosition()
{
    for (Row<BeadingController>* line : Lines())
        line->Resort(CurrentPickUpObj, [&](int index, BeadingController&) { return SlotOf(*line, index); });
}

Vec2 BeadingPage::SlotOf(const Row<BeadingController>& line, int index) const
{
    // Edge to edge down from the top line.
    float y = allHeight / 2;
    // With heights 100, 60 and 40 the strings start at 200 / 2 = 100, so the bead at index 1 is
    // centred at 100 - 100 - 30 = -30.
    for (int i = 0; i < index; ++i)
        y -= line.items[i]->node->Size().y;
    return {0, y - line.items[index]->node->Size().y / 2};
}

void BeadingPage::CheckWin()
{
    for (size_t i = 0; i < line01.items.size(); ++i) {
        // Beads compare by node name, so equal ones may swap. The size checks come first so that a
        // shorter string fails instead of being read past its end.
        const std::string& name = line01.items[i]->node->name;
        if (i >= line02.items.size() || i >= line03.items.size() || line02.items[i]->node->name != name ||
            line03.items[i]->node->name != name)
            return;
    }
    if (!IsWin)
        Win();
}

void BeadingController::OnCreate()
{
    RowItem::OnCreate();
    page = node->GetAbove<BeadingPage>();
}

void BeadingController::OnPointerDown(const PointerEvent& event)
{
    if (page->CurrentPickUpObj)
        return;
    Grab(event, heldOrder, "douzipeng", {15, 0, 1, 0.8f});
    page->CurrentPickUpObj = this;
}

void BeadingController::OnDrag(const PointerEvent& event)
{
    if (page->CurrentPickUpObj != this || !Follow(event, {0, 1}))
        return;
    Reach::Keep(node);
}

void BeadingController::OnPointerUp(const PointerEvent& event)
{
    if (page->CurrentPickUpObj != this || !LetGo(event, restingOrder, currentPos, "", "suliaoka", {15, 0, 1, 0.2f}))
        return;
    page->CurrentPickUpObj = nullptr;
    page->CheckWin();
}

} // namespace game
