#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The stickers still stuck on the glass.
std::vector<Seen> Stuck()
{
    std::vector<Seen> stuck;
    for (const Seen& sticker : page["stickerNode"].Children())
        if (sticker.Tag() == "adv")
            stuck.push_back(sticker);
    return stuck;
}

/// Grabs a sticker where it shows, pulls it this far and lets go.
Routine Pull(Vec2 grip, Vec2 offset)
{
    co_await finger.Drag(grip, grip + offset, 0.5f);
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(UIAdvertisePage)
{
    // A sticker tugged only a little stays stuck where it was.
    const std::vector<Seen> before = Stuck();
    Expect(!before.empty(), "the window has stickers");
    const Seen first = before.front();
    const Vec2 at = first.Position();
    if (const auto grip = first.Grip())
        co_await Pull(*grip, {60, -100});
    ExpectNotWon();
    Expect(first.Tag() == "adv" && Distance(first.Position(), at) < 1, "a sticker tugged a little stays on");

    // Then each that shows is pulled well away, the front ones first, until the glass is clear.
    for (int pull = 0; pull < 40 && !Stuck().empty(); ++pull) {
        for (const Seen& sticker : Stuck())
            if (const auto grip = sticker.Grip()) {
                const float side = grip->x < engine::Screen::width / 2 ? -1 : 1;
                co_await Pull(*grip, {side * 260, -420});
                break;
            }
    }
}
