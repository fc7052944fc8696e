#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(CalendarStickersPage)
{
    const std::vector<std::string> days{"Num12", "Num01", "Num06", "Num18", "Num24"};
    const Seen spots = page["spots"];

    // The 12 laid on the empty day of the 6 does not count there.
    co_await PeelAndLay(page["Num12"], {-55, -55}, spots["Num06"].Position());
    ExpectNotWon();

    // Each sticker then goes on the day of its number; one that still lies on another's day goes first, so that the day
    // is free for its own.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const std::string& day : days)
            if (!IsWon() && Distance(page[day].Position(), spots[day].Position()) > 15)
                co_await PeelAndLay(page[day], {-55, -55}, spots[day].Position());
}
