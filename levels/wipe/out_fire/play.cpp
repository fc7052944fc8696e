#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(OutFirePage)
{
    const Seen nozzle = page["Nozzle"];
    // The nozzle is sprayed upwards from the street; one that was dragged up the building is brought back down.
    constexpr float street = 420;
    if (std::abs(nozzle.Position().y - street) > 20) {
        co_await finger.Carry(nozzle, Vec2(nozzle.Position().x, street));
        co_await Seconds(0.3f);
    }
    // Spraying the bare wall between the windows puts nothing out.
    co_await finger.Press(nozzle);
    co_await finger.MoveBy({-200, 0});
    co_await Seconds(1.5f);
    co_await finger.Release();
    ExpectNotWon();
    // Then each fire in turn, from below, until it is out.
    for (int round = 0; round < 30; ++round) {
        std::vector<Seen> fires = page.Descendants("Fire");
        std::erase_if(fires, [](const Seen& fire) { return fire.Name() != "Fire"; });
        if (fires.empty())
            break;
        const Vec2 target = fires.front().Position();
        co_await finger.Press(nozzle);
        co_await finger.MoveBy({target.x - nozzle.Position().x, 0});
        co_await Seconds(2.5f);
        co_await finger.Release();
    }
}
