#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The tufts that keep still on the sheep, not those flying or lying in the grass.
Routine TuftsOnSheep(std::vector<Seen>& onSheep)
{
    const float grass = page["down"].Bounds().max.y + 150;
    std::vector<Seen> tufts = page["spine_sheep"].Children("wool");
    std::vector<Vec2> before;
    for (const Seen& tuft : tufts)
        before.push_back(tuft.Position());
    co_await Seconds(0.1f);
    onSheep.clear();
    for (std::size_t i = 0; i < tufts.size(); ++i)
        if (tufts[i] && tufts[i].Position().y > grass && Distance(before[i], tufts[i].Position()) < 0.5f)
            onSheep.push_back(tufts[i]);
}

} // namespace

PLAYTHROUGH(UISheepPage)
{
    const Seen clippers = page["clippers"];
    co_await finger.Press(clippers);
    // The blade is the top of the clippers.
    const Vec2 blade{clippers.Position().x, clippers.Bounds().max.y - 30};
    const Vec2 bladeFromFinger = blade - finger.Position();

    // The sheep's face has no wool to shear: round the body by the left and clip at its nose. The nose is found
    // from the sheep's bounds as it first stands, before tufts cut by random play lie about it.
    std::vector<Seen> onSheep;
    if (IsUntouched()) {
        const Seen sheep = page["spine_sheep"];
        const Rect body = sheep.Bounds();
        const Vec2 nose{body.min.x + 130, body.Centre().y + 100};
        co_await finger.MoveTo(Vec2(body.min.x - 60 - bladeFromFinger.x, finger.Position().y), 0.3f);
        co_await finger.MoveTo(Vec2(body.min.x - 60, nose.y) - bladeFromFinger, 0.3f);
        co_await TuftsOnSheep(onSheep);
        const std::size_t before = onSheep.size();
        co_await finger.MoveTo(nose - bladeFromFinger, 0.3f);
        co_await finger.MoveTo(nose + Vec2(40, -40) - bladeFromFinger, 0.2f);
        co_await TuftsOnSheep(onSheep);
        Expect(onSheep.size() == before, "the clippers take nothing off the sheep's face");
        ExpectNotWon();
    } else {
        co_await TuftsOnSheep(onSheep);
    }

    // Touch each tuft still on the sheep.
    for (int round = 0; round < 200 && !onSheep.empty(); ++round) {
        const Vec2 tuft = onSheep.front().Position();
        co_await finger.MoveTo(tuft - bladeFromFinger, 0.15f);
        co_await finger.MoveTo(tuft + Vec2(30, 0) - bladeFromFinger, 0.1f);
        co_await TuftsOnSheep(onSheep);
    }
    Expect(onSheep.empty(), "all the wool comes off");
    co_await finger.Release();
    co_await Seconds(2);
}
