#include "tools/playtest/play/Play.h"
#include "tools/playtest/play/Column.h"

using namespace playtest;

namespace {

Seen Block(int number)
{
    return page["totemNode/" + std::to_string(number)];
}

/// The column from the foot up, but for one block.
std::vector<Seen> Column(Seen but = {})
{
    return FromTheBottom(page["totemNode"].Children(), but);
}

/// Lifts a block out of the column and lets it go just below the one that now stands at that place.
Routine PutAt(Seen block, int place)
{
    co_await PutInColumn(page["totemNode"].Children(), block, place, 80, 0.4f, 0.8f);
}

} // namespace

PLAYTHROUGH(TotemsPage)
{
    co_await Seconds(0.5f);
    // The eagle is put at the foot first: upside down does not count.
    co_await PutAt(Block(6), 0);
    ExpectNotWon();
    // Then from the foot up, as the sign shows.
    for (int place = 0; place < 6; ++place)
        if (Column()[place] != Block(place + 1))
            co_await PutAt(Block(place + 1), place);
}
