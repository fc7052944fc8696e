#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The thorns still in the cactus: those shown and not on their way down.
std::vector<Seen> Stuck()
{
    std::vector<Seen> stuck;
    const float potRim = page["pot"].Bounds().max.y;
    for (const Seen& thorn : page["cactus"].Children("thorn"))
        if (thorn.Position().y > potRim)
            stuck.push_back(thorn);
    return stuck;
}

/// Presses a thorn and pulls it by `pull` before letting go.
Routine Pull(Seen thorn, Vec2 pull)
{
    co_await finger.Press(thorn);
    co_await finger.MoveBy(pull * 0.5f, 0.15f);
    co_await finger.MoveBy(pull * 0.5f, 0.15f);
    co_await finger.Release();
    co_await Seconds(0.2f);
}

} // namespace

PLAYTHROUGH(UICactusPage)
{
    // A little tug only makes a thorn lean: it stays in.
    std::vector<Seen> stuck = Stuck();
    Expect(!stuck.empty(), "the cactus has thorns");
    const Seen first = stuck.front();
    const Vec2 root = first.Position();
    co_await Pull(first, {14, 10});
    Expect(first.IsShown() && Distance(first.Position(), root) < 1, "a thorn tugged a little stays where it grew");
    ExpectNotWon();

    // Pulled well out, each thorn comes loose and drops.
    for (int round = 0; round < 40 && !(stuck = Stuck()).empty(); ++round) {
        const Seen thorn = stuck.front();
        const float away = thorn.Position().x < engine::Screen::size.x / 2 ? -1.f : 1.f;
        co_await Pull(thorn, {away * 120, 160});
        co_await Seconds(0.5f);
    }
    Expect(Stuck().empty(), "every thorn is out");
    co_await Seconds(1);
}
