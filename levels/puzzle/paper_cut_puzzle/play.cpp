#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Seen Layer(int number)
{
    return page["Piece0" + std::to_string(number)];
}

Routine Lay(int number)
{
    co_await finger.Carry(Layer(number), page.Position());
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(PaperCutPuzzlePage)
{
    // The third layer laid on the first, before the second: it stays tilted where it was let go.
    co_await Lay(1);
    co_await Lay(3);
    ExpectNotWon();
    for (int number = 2; number <= 6; ++number)
        co_await Lay(number);
}
