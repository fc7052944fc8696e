#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(OrganizeLuggageBoxPage)
{
    const Seen slots = page["slots"], lid = page["Cap"];
    const std::vector<Seen> towels = page.Children("Block"), things = page.Children("Item");
    // A towel may take any towel's place, and the place then carries its name. Towels piled up are taken from the top.
    const auto isPlaced = [&](const Seen& towel) {
        return std::ranges::any_of(slots.Children("Block"),
                                   [&](const Seen& slot) { return slot.Name().ends_with("_" + towel.Name()); });
    };

    // Random play may have left towels over a thing that is still to be packed; they go down on the floor below the
    // case first.
    const std::vector<Vec2> floor{{250, 650}, {600, 650}, {950, 800}};
    const auto isPacked = [](const Seen& thing) {
        return Distance(thing.Position(), SameNamedSlot(thing).Position()) < 1;
    };
    std::vector<Seen> lying = towels;
    std::erase_if(lying, isPlaced);
    for (const Seen& thing : things)
        if (!isPacked(thing))
            lying.push_back(thing);
    for (const Seen& thing : things)
        if (!isPacked(thing) && !thing.Grip())
            co_await Uncover(thing, lying, floor);
    co_await SolvePuzzle(things);

    const auto openPlaces = [&] {
        std::vector<Seen> open = slots.Children("Block");
        std::erase_if(open, [](const Seen& slot) { return slot.Name().find('_') != std::string::npos; });
        return open;
    };
    const auto loose = [&] {
        std::vector<Seen> left = towels;
        std::erase_if(left, [&](const Seen& towel) { return isPlaced(towel) || !towel.Grip(); });
        return left;
    };
    // Each towel takes the place of another, in reverse. The last two land a moment apart, and the lid still closes
    // only once.
    for (int turn = 0; turn < 8 && openPlaces().size() > 2 && !loose().empty(); ++turn)
        co_await finger.Carry(loose().front(), openPlaces().back());
    for (int turn = 0; turn < 8 && openPlaces().size() == 2 && loose().size() < 2 && !loose().empty(); ++turn)
        co_await finger.Carry(loose().front(), openPlaces().back());
    if (const std::vector<Seen> last = loose(), open = openPlaces(); last.size() >= 2 && open.size() == 2) {
        co_await finger.Press(last[0]);
        co_await finger.Bring(last[0], open[1]);
        co_await secondFinger.Press(last[1]);
        co_await secondFinger.Bring(last[1], open[0]);
        co_await finger.Release();
        co_await secondFinger.Release();
    }
    for (int turn = 0; turn < 8 && !openPlaces().empty() && !loose().empty(); ++turn)
        co_await finger.Carry(loose().front(), openPlaces().back());

    const float openScale = lid.Scale().x;
    co_await Until([&] { return lid.Scale().x < openScale; });
    for (float lastStep = 0; lid.Scale().x > 1.05f;) {
        const float before = lid.Scale().x;
        co_await NextFrame();
        Expect(before - lid.Scale().x > lastStep, "the lid to gather speed without starting again");
        lastStep = before - lid.Scale().x;
    }
}
