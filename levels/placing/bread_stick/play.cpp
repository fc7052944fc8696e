#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(BreadStickPage)
{
    const Vec2 middle = engine::Screen::size / 2.f;
    const std::vector<Vec2> spots{middle + Vec2(-200, 560), middle + Vec2(200, 560), middle + Vec2(0, 260),
                                  middle + Vec2(-200, -40), middle + Vec2(200, -40)};
    const std::vector<std::string> names{"strawberry", "cherry", "wheat", "lemon", "bee"};

    // Two stickers laid over each other on the bread touch, and neither counts.
    co_await PeelAndLay(page["strawberry"], {-70, -70}, spots[2]);
    co_await PeelAndLay(page["cherry"], {-70, -70}, spots[2] + Vec2(70, 30));
    ExpectNotWon();

    // So each goes to a place of its own, peeled off the bread again where it must, and once more if another was
    // still in the way.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (std::size_t index = 0; index < names.size(); ++index)
            if (!IsWon() && Distance(page[names[index]].Position(), spots[index]) > 20)
                co_await PeelAndLay(page[names[index]], {-70, -70}, spots[index]);
}
