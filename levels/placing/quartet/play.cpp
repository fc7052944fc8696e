#include <fmt/format.h>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

const std::vector<std::string> kinds{"Heart", "Drop", "Star", "Leaf"};
constexpr size_t tubes = 4;
/// Four tubes, then the gaps between the walls of the room and the outer tubes, which hold a column of pieces too.
constexpr size_t places = tubes + 2;
constexpr size_t mostInPlace = 5;
/// The drawn edges of the gaps and the height at which pieces travel, in the playroom's units (y down).
constexpr float leftGap[2] = {0, 226}, rightGap[2] = {1214, 1440};
constexpr float gapTop = 1780, gapBottom = 2600, travelY = 1450;

Vec2 OnRoom(float x, float y)
{
    const Rect room = page["playroom"].Bounds();
    const Vec2 size = room.max - room.min;
    return {room.min.x + x / 1440 * size.x, room.max.y - y / 3120 * size.y};
}

Rect PlaceBox(size_t place)
{
    if (place < tubes)
        return page[fmt::format("Area0{}", place + 1)].Bounds();
    const float* gap = place == tubes ? leftGap : rightGap;
    return {OnRoom(gap[0], gapBottom), OnRoom(gap[1], gapTop)};
}

/// The pieces in each place as seen, lowest first.
std::vector<std::vector<Seen>> Places()
{
    std::vector<std::vector<Seen>> all(places);
    for (const Seen& piece : page.With("QuartetBallController"))
        for (size_t place = 0; place < places; ++place)
            if (PlaceBox(place).Contains(piece.Position())) {
                all[place].push_back(piece);
                break;
            }
    for (auto& pieces : all)
        std::ranges::sort(pieces, {}, [](const Seen& piece) { return piece.Position().y; });
    return all;
}

bool IsIn(const std::vector<Seen>& pieces, const Seen& piece)
{
    return std::ranges::any_of(pieces,
                               [&](const Seen& other) { return Length(other.Position() - piece.Position()) < 1; });
}

/// Lifts a piece straight up, carries it over a place and lets it drop in.
Routine Move(Seen piece, size_t place)
{
    const float travel = OnRoom(0, travelY).y;
    co_await finger.Press(piece);
    co_await Seconds(0.1f);
    co_await finger.MoveTo(finger.Position() + Vec2(0, travel - piece.Position().y));
    co_await finger.MoveTo(finger.Position() + Vec2(PlaceBox(place).Centre().x - piece.Position().x, 0));
    co_await finger.Release();
    co_await Seconds(1.4f);
}

/// Somewhere with room, other than these.
size_t Room(const std::vector<std::vector<Seen>>& all, size_t sorted, size_t other)
{
    for (size_t place : {tubes, tubes + 1, size_t{0}, size_t{1}, size_t{2}, size_t{3}})
        if ((place >= tubes || place > sorted) && place != other && all[place].size() < mostInPlace)
            return place;
    return tubes;
}

} // namespace

PLAYTHROUGH(QuartetPage)
{
    // A piece that has another on top of it stays in its tube.
    if (const std::vector<Seen> first = Places()[0]; first.size() >= 2) {
        const Seen under = first[first.size() - 2];
        const Vec2 was = under.Position();
        co_await finger.Drag(under, was + Vec2(0, 300));
        co_await Seconds(0.5f);
        Expect(Length(under.Position() - was) < 30, "a piece under another to stay in its tube");
        ExpectNotWon();
    }

    // One kind to each tube: wrong pieces go aside, the right ones are dug out and brought in.
    constexpr int mostMoves = 90;
    int moves = 0;
    for (size_t tube = 0; tube < tubes && !IsWon(); ++tube) {
        const std::string& kind = kinds[tube];
        for (;;) {
            Expect(++moves < mostMoves, "the pieces to be sorted");
            const std::vector<std::vector<Seen>> all = Places();
            const std::vector<Seen>& here = all[tube];
            if (std::ranges::any_of(here, [&](const Seen& piece) { return piece.Name() != kind; })) {
                co_await Move(here.back(), Room(all, tube, tube));
                continue;
            }
            if (here.size() >= kinds.size())
                break;
            // The piece of that kind with the fewest on top of it, loose ones first.
            std::optional<Seen> next;
            size_t nextFrom = places, fewest = places * mostInPlace;
            for (const Seen& piece : page.With("QuartetBallController")) {
                if (piece.Name() != kind || IsIn(here, piece) || !piece.Grip())
                    continue;
                size_t from = places, over = 0;
                for (size_t place = 0; place < places; ++place)
                    if (IsIn(all[place], piece)) {
                        from = place;
                        over = all[place].size() - 1 -
                               (std::ranges::find_if(all[place],
                                                     [&](const Seen& other) {
                                                         return Length(other.Position() - piece.Position()) < 1;
                                                     }) -
                                all[place].begin());
                    }
                if ((from < tubes && from < tube) || over >= fewest)
                    continue;
                next = piece;
                nextFrom = from;
                fewest = over;
            }
            Expect(next.has_value(), "a piece of the kind to be found");
            if (fewest > 0)
                co_await Move(all[nextFrom].back(), Room(all, tube, nextFrom));
            else
                co_await Move(*next, tube);
        }
    }
    co_await Seconds(1);
    Expect(IsWon(), "four tubes of one kind each to win");
}
