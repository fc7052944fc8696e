#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The imps in sight, fully on the screen and standing up (not folding after a hit).
std::vector<Seen> Imps()
{
    std::vector<Seen> imps;
    for (const std::string name : {"MonsterLeft", "MonsterRight"})
        for (const Seen& imp : page.Children(name)) {
            const Rect box = imp.Bounds();
            if (box.min.x > 40 && box.max.x < Screen::width - 40 && std::abs(imp.Scale().y) > 0.99f)
                imps.push_back(imp);
        }
    return imps;
}

struct Try {
    Seen imp;
    float at;
};

} // namespace

PLAYTHROUGH(HitMonsterPage)
{
    // A pebble thrown at the empty sky strikes nobody.
    const Vec2 sky{360, 2480};
    co_await finger.MoveTo(sky);
    co_await finger.Tap(sky);
    co_await Seconds(0.5f);
    ExpectNotWon();

    // Then aim at the nearest imp where it will be once the hand gets there: its way is seen over two frames.
    std::vector<Try> tries;
    float now = 0;
    while (!IsWon()) {
        std::erase_if(tries, [&](const Try& t) { return now - t.at > 0.6f; });
        std::vector<Seen> imps = Imps();
        std::erase_if(imps, [&](const Seen& imp) {
            return std::ranges::any_of(tries, [&](const Try& t) { return t.imp == imp; });
        });
        if (imps.empty()) {
            co_await NextFrame();
            now += Time::frameSeconds;
            continue;
        }
        const Seen imp = *std::ranges::min_element(
            imps, {}, [](const Seen& one) { return Distance(one.Centre(), finger.Position()); });
        const Vec2 before = imp.Centre();
        co_await NextFrame();
        if (!imp)
            continue;
        const Vec2 velocity = (imp.Centre() - before) / Time::frameSeconds;
        const float seconds = 0.15f + Distance(imp.Centre(), finger.Position()) / 3000;
        const Vec2 aim = imp.Centre() + velocity * (seconds + 2 * Time::frameSeconds);
        co_await finger.MoveTo(aim, seconds);
        co_await finger.Tap(finger.Position());
        now += seconds + 0.2f;
        tries.push_back({imp, now});
    }
}
