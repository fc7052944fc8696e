#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A string's beads from the top down.
std::vector<Seen> Line(int number)
{
    std::vector<Seen> beads = page["Line0" + std::to_string(number)].Children();
    std::ranges::sort(beads, std::ranges::greater(), [](Seen bead) { return bead.Position().y; });
    return beads;
}

Seen Named(int line, const std::string& name)
{
    for (const Seen bead : Line(line))
        if (bead.Name() == name)
            return bead;
    return {};
}

/// Slides a bead along its string and lets it go where it is brought.
Routine Slide(Seen bead, float y)
{
    co_await finger.Carry(bead, Vec2(bead.Position().x, y));
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(BeadingPage)
{
    // A tap on a bead sets it down where it hung.
    const Seen tapped = Line(2).front();
    const Vec2 before = tapped.Position();
    co_await finger.Tap(tapped);
    co_await Seconds(0.5f);
    Expect(Distance(tapped.Position(), before) < 2, "a tapped bead to stay in its slot");

    // The third string's bead that tops the first is slid to the bottom of its own: now they cannot match.
    const std::string first = Line(1).front().Name();
    co_await Slide(Named(3, first), Line(3).back().Bounds().min.y - 40);
    ExpectNotWon();

    // Then the second and third strings are hung like the first, from the top down, each bead slipped in just
    // above the one that holds its place.
    std::vector<std::string> order;
    for (const Seen bead : Line(1))
        order.push_back(bead.Name());
    for (const int line : {2, 3})
        for (size_t place = 0; place < order.size(); ++place) {
            const Seen there = Line(line)[place];
            if (there.Name() != order[place])
                co_await Slide(Named(line, order[place]), there.Position().y + 10);
        }
}
