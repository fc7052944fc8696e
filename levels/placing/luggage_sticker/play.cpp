#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(LuggageStickerPage)
{
    const Vec2 middle = engine::Screen::size / 2.f;
    const std::vector<Vec2> spots{middle + Vec2(-200, 450), middle + Vec2(200, 450), middle + Vec2(0, 130),
                                  middle + Vec2(-200, -190), middle + Vec2(200, -190)};
    const std::vector<std::string> names{"plane", "palm", "mountain", "heart", "whale"};

    // Dropped beside the suitcase, a sticker goes back to the sheet: seen on a sheet as it came, since one that has
    // been on the suitcase stays on it.
    const Seen plane = page["plane"];
    if (IsUntouched()) {
        const Vec2 home = plane.Position();
        co_await PeelAndLay(plane, {-70, -70}, {1300, 1000});
        Expect(Distance(plane.Position(), home) < 5, "a sticker dropped off the suitcase goes home");
    }
    // Two on top of each other on the suitcase touch, and do not count.
    co_await PeelAndLay(plane, {-70, -70}, spots[2]);
    co_await PeelAndLay(page["palm"], {-70, -70}, spots[2] + Vec2(60, 40));
    ExpectNotWon();

    // So each goes to a place of its own, peeled off the suitcase again where it must, and once more if another was
    // still in the way.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (std::size_t index = 0; index < names.size(); ++index)
            if (!IsWon() && Distance(page[names[index]].Position(), spots[index]) > 20)
                co_await PeelAndLay(page[names[index]], {-70, -70}, spots[index]);
}
