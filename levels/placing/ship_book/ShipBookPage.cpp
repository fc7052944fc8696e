/*
 * The row of books is resorted on each update until the win, with the held book passed along.
 * SlotOf turns an index in the row into a position, and the start, the resorting and the release
 * share it. A press claims currentPickObj, and a completed release frees it and then compares the
 * order with the books' names.
 */
#include "levels/placing/ship_book/ShipBookPage.h"

#include <fmt/format.h>

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int heldOrder = 10;
constexpr int restingOrder = 5;
/// The pitch of the row is a sixth of its width.
constexpr float slotCount = 6;
constexpr Vec2 shadowOffset{5, -10};

} // namespace

REGISTER_COMPONENT(ShipBookPage);
REGISTER_COMPONENT(ShipBookController);

void ShipBookPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Book")) {
            bookControllers.items.push_back(child->Get<ShipBookController>());
            // SlotOf needs the full sum, so it is gathered here, before OnStart places the books.
            booksWidth += child->Size().x;
        }
}

void ShipBookPage::OnStart()
{
    bookControllers.StartUp([this](int index, ShipBookController& book) { return SlotOf(index, book); });
}

void ShipBookPage::OnUpdate()
{
    if (!IsWin)
        bookControllers.Resort(currentPickObj,
                               [this](int index, ShipBookController& book) { return SlotOf(index, book); });
}

Vec2 ShipBookPage::SlotOf(int index, ShipBookController& book) const
{
    // With six books 100 wide the sum is 600: index 0 gives -250 and index 5 gives 250. Adding
    // half the book's own width puts its left edge, not its middle, at the start of the slot.
    return {booksWidth / slotCount * index + book.node->Size().x / 2 - booksWidth / 2, 0};
}

void ShipBookPage::ChekcWin()
{
    // sortingNum counts from 0 and the names from 1, so Book01 belongs at 0.
    for (const Ref<ShipBookController>& book : bookControllers.items)
        if (book->node->name != fmt::format("Book0{}", book->sortingNum + 1))
            return;
    Win();
}

void ShipBookController::Describe(Fields& fields)
{
    RowItem::Describe(fields);
    fields("shadowRt", shadowRt);
}

void ShipBookController::OnCreate()
{
    RowItem::OnCreate();
    page = node->GetAbove<ShipBookPage>();
}

void ShipBookController::OnLateUpdate()
{
    // After the slides of this frame, so that the shadow never lags behind.
    shadowRt->SetAnchoredPosition(node->AnchoredPosition() + shadowOffset);
}

void ShipBookController::OnPointerDown(const PointerEvent& event)
{
    if (page->currentPickObj || page->IsWin || IsGameLevelPaused())
        return;
    Grab(event, heldOrder, "tuodongdong");
    page->currentPickObj = this;
}

void ShipBookController::OnDrag(const PointerEvent& event)
{
    if (page->currentPickObj != this || page->IsWin || IsGameLevelPaused() || !Follow(event))
        return;
    Reach::Keep(node);
}

void ShipBookController::OnPointerUp(const PointerEvent& event)
{
    // When LetGo returns false the book stays claimed, and no other can be picked up.
    if (page->currentPickObj != this || page->IsWin ||
        !LetGo(event, restingOrder, page->SlotOf(sortingNum, *this), "tuodongdong", "mutoudongdong"))
        return;
    page->currentPickObj = nullptr;
    page->ChekcWin();
}

} // namespace game
