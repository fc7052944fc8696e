#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The bandages still on him: those that have not flown off the screen.
std::vector<Seen> BandagesOn()
{
    std::vector<Seen> on;
    for (const Seen& bandage : page.With("UIBandageController"))
        if (Rect{{}, engine::Screen::size}.Contains(bandage.Position()))
            on.push_back(bandage);
    return on;
}

/// Grabs a bandage near its right or upper end and pulls that end over towards the other, by a share of its length;
/// a negative share pulls it outwards.
Routine Peel(Seen bandage, float share)
{
    const Rect box = bandage.Bounds();
    const bool isTall = box.Size().y > box.Size().x;
    const Vec2 length = isTall ? Vec2(0, box.Size().y) : Vec2(box.Size().x, 0);
    const Vec2 end = box.Centre() + length * 0.38f;
    co_await finger.Drag(end, end - length * share, 0.6f);
    co_await Seconds(0.6f);
}

} // namespace

PLAYTHROUGH(UIBandagePage)
{
    // Its end pulled outwards, away from the rest of it, a bandage does not peel.
    const std::vector<Seen> before = BandagesOn();
    Expect(!before.empty(), "a bandage is on");
    const Seen bandage = before.front();
    const float face = bandage["mainImage"].FillAmount();
    co_await Peel(bandage, -0.6f);
    ExpectNotWon();
    // Grabbed at its other end than before, it may have been laid flat again.
    Expect(BandagesOn().size() == before.size() && bandage["mainImage"].FillAmount() >= face,
           "a bandage pulled outwards peels no further");

    // Each is pulled right across, until none is left.
    for (int pull = 0; pull < 8 && !BandagesOn().empty(); ++pull)
        co_await Peel(BandagesOn().front(), 1.1f);
}
