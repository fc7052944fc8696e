#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(OrganizeLuggageBoxPage)
{
    const Seen slots = page["slots"], lid = page["Cap"];
    const std::vector<Seen> towels = page.Children("Block");
    co_await SolvePuzzle(page.Children("Item"));

    // Each towel takes the place of another. The last two land a moment apart, and the lid still closes only once.
    co_await finger.Carry(towels[0], slots["Block04"]);
    co_await finger.Carry(towels[1], slots["Block03"]);
    co_await finger.Press(towels[2]);
    co_await finger.Bring(towels[2], slots["Block02"]);
    co_await secondFinger.Press(towels[3]);
    co_await secondFinger.Bring(towels[3], slots["Block01"]);
    co_await finger.Release();
    co_await secondFinger.Release();

    const float openScale = lid.Scale().x;
    co_await Until([&] { return lid.Scale().x < openScale; });
    for (float lastStep = 0; lid.Scale().x > 1.05f;) {
        const float before = lid.Scale().x;
        co_await NextFrame();
        Expect(before - lid.Scale().x > lastStep, "the lid to gather speed without starting again");
        lastStep = before - lid.Scale().x;
    }
}
