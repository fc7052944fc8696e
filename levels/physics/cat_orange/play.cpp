#include <array>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How wide an orange is drawn, without its leaf.
constexpr float size = 132;

std::vector<Seen> Oranges()
{
    std::vector<Seen> oranges = page.Children("Orange");
    std::erase_if(oranges, [](const Seen& one) { return one.Name() == "OrangeCat"; });
    return oranges;
}

/// Where the oranges of the tower go on the cat's back, from where the cat lies: one in the hollow of its back, one
/// on either side of that, and one in a groove between them.
std::array<Vec2, 4> Places()
{
    const Vec2 cat = page["OrangeCat"].Position();
    const Vec2 middle = cat + Vec2(100, 312 + size / 2 + 4);
    return {middle, middle - Vec2(size * 1.01f, -8), middle + Vec2(size * 1.01f, 8),
            middle + Vec2(-size * 0.51f, size * 0.87f + 8)};
}

/// Lifts an orange well above the cat, out from under the sill first, or off its end when the orange lies on it, and
/// never down through it, carries it over its place and lowers it there, clear of the others.
Routine Carry(Seen orange, Vec2 to)
{
    const Rect sill = page["sill"].Bounds();
    co_await finger.Press(orange);
    const Vec2 from = orange.Position();
    const bool isUnder = from.y<sill.min.y, isOn = from.y> sill.max.y && to.y < sill.min.y;
    if ((isUnder || isOn) && from.x > sill.min.x - size && from.x < sill.max.x + size) {
        const float aside = from.x - sill.min.x < sill.max.x - from.x ? sill.min.x - size : sill.max.x + size;
        co_await finger.MoveTo(Vec2(aside, finger.Position().y));
        if (isOn)
            co_await finger.MoveTo(Vec2(aside, sill.min.y - size));
    }
    const float high = std::max(page["OrangeCat"].Position().y + 900, orange.Position().y + size);
    co_await finger.MoveTo(Vec2(finger.Position().x, high));
    co_await finger.MoveTo(Vec2(to.x, high));
    co_await Seconds(0.4f);
    co_await finger.Bring(orange, to);
    co_await Seconds(0.3f);
    co_await finger.Bring(orange, to);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(CatOrangePage)
{
    // An orange put on the cat's round head rolls off.
    const Vec2 cat = page["OrangeCat"].Position();
    co_await finger.Carry(Oranges().front(), cat + Vec2(-270, 375 + 150 + size / 2 + 10));
    co_await Seconds(1.5f);
    ExpectNotWon();

    for (int attempt = 0; attempt < 40 && !IsWon(); ++attempt) {
        const std::array<Vec2, 4> places = Places();
        const std::vector<Seen> oranges = Oranges();
        std::vector<Seen> placed;
        int next = 0;
        for (; next < 4; ++next) {
            const auto there = std::ranges::find_if(
                oranges, [&](const Seen& orange) { return Distance(orange.Position(), places[next]) < size * 0.3f; });
            if (there == oranges.end())
                break;
            placed.push_back(*there);
        }
        if (next == 4) {
            co_await Seconds(0.5f);
            continue;
        }
        // Each place's orange, wherever the places before it stand.
        std::array<bool, 4> isTaken{};
        std::vector<Seen> atAPlace;
        for (std::size_t index = 0; index < places.size(); ++index)
            for (const Seen& orange : oranges)
                if (Distance(orange.Position(), places[index]) < size * 0.3f) {
                    isTaken[index] = true;
                    atAPlace.push_back(orange);
                }
        // An orange out of place that lies over the next place keeps it from being filled, such as one pushed a little
        // aside from its own, squeezing the hollow: the lowest goes to the free place nearest it, which may be this
        // one.
        Seen blocker;
        for (const Seen& orange : oranges)
            if (std::ranges::find(atAPlace, orange) == atAPlace.end() && orange.Grip() &&
                Distance(orange.Position(), places[next]) < size &&
                (!blocker || orange.Position().y < blocker.Position().y))
                blocker = orange;
        if (blocker) {
            std::size_t nearest = next;
            for (std::size_t index = 0; index < places.size(); ++index)
                if (!isTaken[index] &&
                    Distance(blocker.Position(), places[index]) < Distance(blocker.Position(), places[nearest]))
                    nearest = index;
            co_await Carry(blocker, places[nearest]);
            co_await Seconds(1.5f);
            continue;
        }
        // One lying on the cat out of place first, since it is in the way; else the highest of the others, which
        // nothing holds down.
        Seen source;
        bool sourceOnCat = false;
        for (const Seen& orange : oranges) {
            if (std::ranges::find(placed, orange) != placed.end() || !orange.Grip())
                continue;
            const bool onCat =
                orange.Position().y > cat.y + 250 && std::abs(orange.Position().x - places[0].x) < size * 2.5f;
            if (!source || (onCat && !sourceOnCat) ||
                (onCat == sourceOnCat && orange.Position().y > source.Position().y)) {
                source = orange;
                sourceOnCat = onCat;
            }
        }
        if (!source) {
            co_await Seconds(0.5f);
            continue;
        }
        co_await Carry(source, places[next]);
        co_await Seconds(1.5f);
    }
}
