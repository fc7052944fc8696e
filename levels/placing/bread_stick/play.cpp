#include <algorithm>

#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// Two stickers whose middles are closer than this touch.
constexpr float touchingBelow = 224;
constexpr float room = touchingBelow + 8;

} // namespace

PLAYTHROUGH(BreadStickPage)
{
    const Vec2 middle = engine::Screen::size / 2.f;
    const std::vector<Vec2> spots{middle + Vec2(-200, 560), middle + Vec2(200, 560), middle + Vec2(0, 260),
                                  middle + Vec2(-200, -40), middle + Vec2(200, -40)};
    // Places on the bread between those, where a sticker in the way can wait.
    const std::vector<Vec2> aside{middle + Vec2(-240, 260), middle + Vec2(240, 260), middle + Vec2(0, -160),
                                  middle + Vec2(0, 680)};
    const std::vector<std::string> names{"strawberry", "cherry", "wheat", "lemon", "bee"};
    std::vector<Seen> stickers;
    for (const std::string& name : names)
        stickers.push_back(page[name]);

    // Others in the way of a sticker at a point.
    const auto inTheWay = [&](std::size_t index, Vec2 at) {
        std::vector<std::size_t> found;
        for (std::size_t other = 0; other < stickers.size(); ++other)
            if (other != index && Distance(stickers[other].Position(), at) < room)
                found.push_back(other);
        return found;
    };
    // A sticker is peeled from a corner that no other sticker lies over.
    const auto lay = [&](std::size_t index, Vec2 to) -> Routine {
        const Seen sticker = stickers[index];
        Vec2 corner{-70, -70};
        for (const Vec2 side : {Vec2(-70, -70), Vec2(70, -70), Vec2(-70, 70), Vec2(70, 70)})
            if (std::ranges::none_of(stickers, [&](const Seen& other) {
                    return other != sticker &&
                           Distance(other.Position(), sticker.PointAt(side.x, side.y)) < touchingBelow / 2 + 8;
                })) {
                corner = side;
                break;
            }
        co_await PeelAndLay(sticker, corner, to);
    };

    // Two stickers laid over each other on the bread touch, and neither counts.
    co_await lay(0, spots[2]);
    co_await lay(1, spots[2] + Vec2(70, 30));
    ExpectNotWon();

    // So each goes to a place of its own, peeled off the bread again where it must. A sticker whose place another
    // still takes waits until that one has moved; when every place left is taken, one in the way waits aside. A
    // carried sticker shoves those it passes, so the bread is looked at again after each.
    for (int step = 0; step < 40 && !IsWon(); ++step) {
        std::vector<std::size_t> astray;
        for (std::size_t index = 0; index < stickers.size(); ++index)
            if (Distance(stickers[index].Position(), spots[index]) > 20)
                astray.push_back(index);
        if (astray.empty())
            break;
        const auto free =
            std::ranges::find_if(astray, [&](std::size_t index) { return inTheWay(index, spots[index]).empty(); });
        if (free != astray.end()) {
            co_await lay(*free, spots[*free]);
            continue;
        }
        const std::size_t blocker = inTheWay(astray.front(), spots[astray.front()]).front();
        const auto wait = std::ranges::find_if(aside, [&](Vec2 at) { return inTheWay(blocker, at).empty(); });
        co_await lay(blocker, wait != aside.end() ? *wait : aside[step % aside.size()]);
    }
}
