/*
 * Keeps a row of books packed on a board while one is dragged, and wins when their numbers run up
 * or down without a break. The page gathers the books and their total width at creation, then
 * re-sorts the row around currentPickObj on each update until the win. A book sets that reference
 * when pressed and clears it when let go, just before the order is judged.
 */
#include "levels/placing/books/UIBooksPage.h"

#include <fmt/format.h>

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int heldOrder = 30;
constexpr int restingOrder = 5;
constexpr int bookCount = 5;

} // namespace

REGISTER_COMPONENT(UIBooksPage);
REGISTER_COMPONENT(BookController);

void UIBooksPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Piece")) {
            bookControllers.items.push_back(child->Get<BookController>());
            booksWidth += child->Size().x;
        }
    const Ref<Node> under = node->Find("Under");
    underY = under->AnchoredPosition().y + 0.5f * under->Size().y;
}

void UIBooksPage::OnStart()
{
    bookControllers.StartUp([this](int index, BookController& book) { return SlotOf(index, book); });
}

void UIBooksPage::OnUpdate()
{
    if (!IsWin)
        bookControllers.Resort(currentPickObj, [this](int index, BookController& book) { return SlotOf(index, book); });
}

Vec2 UIBooksPage::SlotOf(int index, BookController& book) const
{
    // Packed edge to edge, the row centred, each book standing on the board.
    float before = 0;
    // For widths 40, 60 and 100 the row is 200 wide, so the book at index 1 is centred at 40 + 30
    // - 100 = -30. Books of different heights still share one bottom edge.
    for (int i = 0; i < index; ++i)
        before += bookControllers.items[i]->node->Size().x;
    const Vec2 size = book.node->Size();
    return {before + size.x / 2 - booksWidth / 2, underY + size.y / 2};
}

void UIBooksPage::ChekcWin()
{
    const auto& books = bookControllers.items;
    const auto numberOf = [](int slot) { return fmt::format("Piece0{}", slot); };
    // The front book picks the direction for all. With Piece05 in slot 0 the order is falling, so
    // slot 0 needs 5 - 0 = 5, slot 1 needs 5 - 1 = 4, and the first mismatch ends the check.
    const bool isRising = books.front()->node->name == numberOf(books.front()->sortingNum + 1);
    for (const Ref<BookController>& book : books)
        if (book->node->name != numberOf(isRising ? book->sortingNum + 1 : bookCount - book->sortingNum))
            return;
    Audio().PlayEFF("ding");
    Win();
}

void BookController::OnCreate()
{
    RowItem::OnCreate();
    page = node->GetAbove<UIBooksPage>();
}

void BookController::OnPointerDown(const PointerEvent& event)
{
    if (page->currentPickObj || page->IsWin || IsGameLevelPaused())
        return;
    Grab(event, heldOrder, "shuyidong");
    page->currentPickObj = this;
}

void BookController::OnDrag(const PointerEvent& event)
{
    if (page->currentPickObj != this || page->IsWin || IsGameLevelPaused() || !Follow(event))
        return;
    // Its middle may reach the side of the screen; it never sinks into the board.
    const Vec2 at = node->AnchoredPosition();
    const Vec2 overhang(0.5f, 0);
    node->SetAnchoredPosition(
        Reach::Nearest(node, {at.x, std::max(at.y, page->underY + node->Size().y / 2)}, Space::Anchored, overhang));
}

void BookController::OnPointerUp(const PointerEvent& event)
{
    // LetGo comes last in the condition, so it runs only for the held book.
    if (page->currentPickObj != this || page->IsWin ||
        !LetGo(event, restingOrder, currentPos, "shuyidong", "mutoufangxia"))
        return;
    page->currentPickObj = nullptr;
    page->ChekcWin();
}

} // namespace game
