#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The books from left to right.
std::vector<Seen> Row()
{
    std::vector<Seen> books = page.Children("Book");
    std::ranges::sort(books, {}, [](Seen book) { return book.Position().x; });
    return books;
}

} // namespace

PLAYTHROUGH(ShipBookPage)
{
    // The picture read from right to left: the first book goes to the far right.
    const Seen first = page["Book01"];
    co_await finger.Drag(first, Vec2(Row().back().Bounds().max.x - 20, first.Position().y));
    co_await Seconds(0.5f);
    Expect(Row().back() == first, "the dragged book to take the last slot");
    ExpectNotWon();

    for (int slot = 0; slot < 5; ++slot) {
        const Seen book = page["Book0" + std::to_string(slot + 1)];
        const Seen there = Row()[slot];
        if (book == there)
            continue;
        co_await finger.Drag(book, Vec2(there.Bounds().min.x + 20, book.Position().y));
        co_await Seconds(0.4f);
    }
}
