#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(CandyJarPage)
{
    // Sweeping leftward turns the lid the wrong way: nothing happens.
    const Vec2 lid = page["jar/lid"].Position();
    co_await finger.Swipe(lid + Vec2(200, 0), {-400, 0}, 0.25f);
    co_await Seconds(0.5f);
    ExpectNotWon();
    // Sweep rightward across the lid, following it as it rises, until it drops off.
    const float closedHeight = lid.y;
    while (page.Find("jar/lid") && page["jar/lid"].Position().y > closedHeight - 60) {
        const Vec2 now = page["jar/lid"].Position();
        co_await finger.Swipe(now - Vec2(220, 0), {440, 0}, 0.22f);
        co_await Seconds(0.15f);
    }
    co_await Seconds(1);
    // Toss the sweets up out of the open jar and move the jar from under them.
    for (int shake = 0; shake < 40 && !page["candy"].Children().empty(); ++shake) {
        const Vec2 jar = page["jar"].Position();
        const float side = shake % 2 == 0 ? 1.f : -1.f;
        const std::vector<Vec2> stroke = {jar, jar - Vec2(0, 250), jar + Vec2(0, 350), jar + Vec2(side * 500, 0)};
        co_await finger.Trace(stroke, 3500);
        co_await Seconds(0.8f);
    }
}
