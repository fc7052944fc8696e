#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The hairs still lying on the rug and not under the cat.
std::vector<Seen> HairsInSight()
{
    const Rect cat = page["cat"].Bounds();
    std::vector<Seen> seen;
    for (const Seen& hair : page.Children("Hair"))
        if (!cat.Contains(hair.Position()))
            seen.push_back(hair);
    return seen;
}

/// Brings the held roller's drum onto a point.
Routine DrumTo(Vec2 point, float seconds = 0.25f)
{
    const Vec2 drum = page["roller/Roller/Content"].Centre();
    co_await finger.MoveTo(finger.Position() + point - drum, seconds);
}

/// Moves the roller well away from the cat and taps the cat, which runs to its next spot.
Routine WakeCat()
{
    const Seen cat = page["cat"];
    const Seen roller = page["roller"];
    const Rect screen = page["room"].Bounds();
    const Vec2 middle = screen.Centre(), size = screen.Size();
    const Vec2 away{cat.Centre().x < middle.x ? middle.x + size.x * 0.3f : middle.x - size.x * 0.3f,
                    cat.Centre().y < middle.y ? middle.y + size.y * 0.15f : middle.y - size.y * 0.15f};
    co_await finger.Press(roller);
    co_await DrumTo(away, 0.4f);
    co_await finger.Release();
    co_await finger.Tap(cat.Centre());
    co_await Seconds(0.8f);
}

} // namespace

PLAYTHROUGH(ClearCatHairPage)
{
    const Seen roller = page["roller"];
    const Seen cat = page["cat"];
    co_await finger.Press(roller);

    // Rolling over the sleeping cat picks up none of the hairs it lies on.
    const Rect lying = cat.Bounds();
    co_await DrumTo(lying.Centre(), 0.4f);
    co_await Seconds(0.2f);
    const std::size_t before = page.Children("Hair").size();
    co_await DrumTo(lying.Centre() + Vec2(-70, 20), 0.2f);
    co_await DrumTo(lying.Centre() + Vec2(70, -20), 0.3f);
    co_await Seconds(0.2f);
    Expect(page.Children("Hair").size() == before, "the roller takes nothing from under the cat");
    ExpectNotWon();

    for (int round = 0; round < 120 && !IsWon(); ++round) {
        std::vector<Seen> hairs = HairsInSight();
        if (hairs.empty()) {
            co_await finger.Release();
            co_await WakeCat();
            co_await finger.Press(roller);
            continue;
        }
        co_await DrumTo(hairs.front().Position());
        co_await Seconds(0.1f);
    }
    co_await finger.Release();
}
