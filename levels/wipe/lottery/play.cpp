#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// Goes over what is still to be seen of a field, spot by spot: the rows of a turned field leave its slanting edges.
Routine TouchUp(Seen field)
{
    constexpr float step = 14;
    const Rect box = field.Bounds();
    for (float y = box.max.y - 2; y > box.min.y; y -= step)
        for (float x = box.min.x + 2; x < box.max.x; x += step)
            if (field.IsShown() && field.OpacityAt({x, y}) > 0) {
                co_await finger.MoveTo({x - 12, y}, 0.03f);
                co_await finger.MoveTo({x + 12, y}, 0.03f);
            }
}

/// The card on top: the first of them that is still there.
std::string TopCard()
{
    for (const char* name : {"Lottery01", "Lottery02", "Lottery03"})
        if (page.Find(name))
            return name;
    return "";
}

} // namespace

PLAYTHROUGH(LotteryPage)
{
    const Seen coin = page["Coin"];
    // Scratching the table beside the card finds nothing.
    {
        co_await finger.Press(coin);
        co_await finger.MoveBy({0, 200}, 0.3f);
        co_await finger.MoveBy({300, 0}, 0.3f);
        co_await finger.Release();
        co_await Seconds(0.3f);
        ExpectNotWon();
    }

    for (int round = 0; round < 12 && !IsWon(); ++round) {
        const std::string card = TopCard();
        Expect(!card.empty(), "a card is left while the level is not won");
        if (card.empty())
            break;
        // A card on its way out takes no scratches: wait until it is gone.
        const Seen top = page.Find(card);
        for (int wait = 0; wait < 30 && top && std::abs(top.Angle()) < 1 && card != "Lottery03"; ++wait)
            co_await Seconds(0.1f);
        if (TopCard() != card)
            continue;
        co_await finger.Press(coin);
        for (const char* face : {"Face1", "Face2", "Face3"})
            if (const Seen field = page.Find(card + "/MainArea/" + face); field && field.IsShown()) {
                co_await RubOver(field.Bounds().Grown(-6), 75, {}, 1500);
                co_await Seconds(0.25f);
                if (field.IsShown())
                    co_await TouchUp(field);
            }
        co_await finger.Release();
        co_await Seconds(0.5f);
    }
}
