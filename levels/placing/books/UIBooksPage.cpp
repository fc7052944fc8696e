#include "levels/placing/books/UIBooksPage.h"

#include <fmt/format.h>

#include "engine/core/Screen.h"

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
    for (int i = 0; i < index; ++i)
        before += bookControllers.items[i]->node->Size().x;
    const Vec2 size = book.node->Size();
    return {before + size.x / 2 - booksWidth / 2, underY + size.y / 2};
}

void UIBooksPage::ChekcWin()
{
    const auto& books = bookControllers.items;
    const auto numberOf = [](int slot) { return fmt::format("Piece0{}", slot); };
    const bool isRising = books.front()->node->name == numberOf(books.front()->sortingNum + 1);
    for (const Ref<BookController>& book : books)
        if (book->node->name != numberOf(isRising ? book->sortingNum + 1 : bookCount - book->sortingNum))
            return;
    Audio().PlayEFF("ding");
    Win();
}

void BookController::OnCreate()
{
    uIDepth = UIDepth::Of(node);
    page = node->GetAbove<UIBooksPage>();
}

void BookController::OnPointerDown(const PointerEvent& event)
{
    if (page->currentPickObj || page->IsWin || IsGameLevelPaused())
        return;
    Grab(event);
    page->currentPickObj = this;
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    Audio().PlayEFF("shuyidong");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void BookController::OnDrag(const PointerEvent& event)
{
    if (page->currentPickObj != this || page->IsWin || IsGameLevelPaused() || !Follow(event))
        return;
    // Its middle may reach the side of the screen; it never sinks into the board.
    const Vec2 at = node->AnchoredPosition();
    const float height = node->Size().y;
    node->SetAnchoredPosition({std::clamp(at.x, -Screen::size.x / 2, Screen::size.x / 2),
                               std::clamp(at.y, page->underY + height / 2, Screen::size.y / 2 - height / 2)});
}

void BookController::OnPointerUp(const PointerEvent& event)
{
    if (page->currentPickObj != this || page->IsWin || !LetGo(event))
        return;
    page->currentPickObj = nullptr;
    uIDepth->SetOrder(SortingLayer::GameUI, restingOrder);
    SetSortingNum(sortingNum, currentPos, true, true, true);
    Audio().StopEFF("shuyidong");
    Audio().PlayEFF("mutoufangxia");
    Vibrate(15, 0, 0.8f, 0.4f);
    page->ChekcWin();
}

} // namespace game
