#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(CupCoverPage)
{
    // A lid sits a little left of its cup's pivot, and above it.
    const Vec2 overCup{-30, 255};
    std::vector<Home> homes;
    for (const char* pairing : {"Fi", "Pl", "Ba", "Cl", "Wa", "Do"})
        homes.emplace_back(page[std::string("Cover") + pairing],
                           page[std::string("Cup") + pairing].Position() + overCup);
    // Let go against the wall, a lid floats back over the cup it came from.
    co_await SwapIntoPlaces(homes, Vec2{560, 2200}, 0.4f);
}
