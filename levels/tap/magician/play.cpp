#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Whether the rabbit has come into the hat; before, it waits far below the screen.
bool IsRabbitOut()
{
    return page["Rabbit"].Position().y > 0;
}

} // namespace

PLAYTHROUGH(MagicianPage)
{
    const Seen wand = page["wand"];
    co_await Seconds(0.5f);
    // Flung to the edge, the wand stays where it can be reached.
    co_await finger.Swipe(wand, {-1400, 1800}, 0.1f);
    co_await Seconds(0.6f);
    Expect(wand.Position().x > 0 && wand.Position().y < Screen::height, "the wand in reach");
    // Stirring the air slowly does no magic.
    co_await finger.Press(wand);
    co_await finger.MoveBy({-200, 100}, 1.2f);
    co_await finger.MoveBy({200, -100}, 1.2f);
    co_await finger.Release();
    ExpectNotWon();
    Expect(!IsRabbitOut(), "no rabbit after slow stirring");
    // Wave it quickly from side to side above the hat until the rabbit is in it.
    for (int wave = 0; wave < 12 && !IsRabbitOut(); ++wave) {
        co_await Seconds(0.6f);
        co_await finger.Press(wand);
        co_await finger.Bring(wand, Vec2(1000, 1900));
        const Vec2 right = finger.Position();
        for (int stroke = 0; stroke < 16 && !IsRabbitOut(); ++stroke) {
            const float side = stroke % 2 == 0 ? -700.f : 0.f;
            co_await finger.MoveTo(right + Vec2(side, 0), 0.2f);
        }
        co_await finger.Release();
    }
    Expect(IsRabbitOut(), "the rabbit in the hat after waving");
    co_await Seconds(1);
    // Pull the rabbit up by its ears.
    const Seen rabbit = page["Rabbit"];
    co_await finger.Press(rabbit);
    co_await finger.MoveBy({0, 1100}, 1.5f);
    co_await Seconds(0.3f);
    co_await finger.Release();
}
