#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The books from left to right.
std::vector<Seen> Row()
{
    std::vector<Seen> books = page.Children("Piece");
    std::ranges::sort(books, {}, [](Seen book) { return book.Position().x; });
    return books;
}

} // namespace

PLAYTHROUGH(UIBooksPage)
{
    // A tap on a book that stands in its own slot leaves it there.
    const Seen middle = Row()[2];
    const Vec2 before = middle.Position();
    co_await finger.Tap(middle);
    co_await Seconds(0.5f);
    Expect(Distance(middle.Position(), before) < 2, "a tapped book to stay in its slot");
    ExpectNotWon();

    // Each book in turn is slipped in front of the one that holds its slot.
    for (int slot = 0; slot < 4; ++slot) {
        const Seen book = page["Piece0" + std::to_string(slot + 1)];
        const Seen there = Row()[slot];
        if (book == there)
            continue;
        co_await finger.Drag(book, Vec2(there.Bounds().min.x + 20, book.Position().y));
        co_await Seconds(0.4f);
    }
}
