#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How far past its place under the plate a brick is pulled, and how hard it is pushed onto the studs.
constexpr float pull = 280;
constexpr float push = 300;
constexpr float above = 80;
constexpr float clearance = 400;

/// The free marks of a colour, from the left.
Vec2 MarkFor(Seen brick, int nth)
{
    std::string colour = brick.Name();
    while (!colour.empty() && std::isdigit(static_cast<unsigned char>(colour.back())))
        colour.pop_back();
    std::vector<Vec2> places;
    for (const Seen& mark : page["marks"].Children(colour))
        places.push_back(mark.Position());
    std::ranges::sort(places, {}, &Vec2::x);
    return places.at(nth);
}

/// Pushes the held brick down from above its place onto the studs there, and lets go.
Routine PressOn(Seen brick, Vec2 place)
{
    // Down to a height clear of the house, across, and down onto the place; the brick trails the finger a little and
    // is let catch up before each aim.
    const float clear = place.y + clearance;
    for (const Vec2 to : {Vec2(brick.Position().x, clear), Vec2(place.x, clear), place + Vec2(0, above)}) {
        co_await Seconds(0.3f);
        co_await finger.Bring(brick, to);
    }
    co_await Seconds(0.3f);
    co_await finger.MoveBy({0, -push});
    co_await finger.Release();
    co_await Seconds(0.4f);
}

/// Moves the finger that holds a brick up or down to `by` from the brick's middle: a brick comes out or off once the
/// finger is far enough from its middle, wherever it was taken.
Routine PullFromMiddle(Seen brick, float by)
{
    co_await finger.MoveTo(Vec2(finger.Position().x, brick.Position().y + by));
}

/// Pulls a brick down out of its place under the plate, and keeps hold of it.
Routine PullOut(Seen brick)
{
    co_await finger.Press(brick);
    co_await PullFromMiddle(brick, -pull);
}

Routine Build(Seen brick, Vec2 place)
{
    co_await PullOut(brick);
    co_await PressOn(brick, place);
    Expect(Distance(brick.Position(), place) < 2, "a brick pushed down over its mark to be pressed on");
}

std::string ColourOf(Seen brick)
{
    std::string colour = brick.Name();
    while (!colour.empty() && std::isdigit(static_cast<unsigned char>(colour.back())))
        colour.pop_back();
    return colour;
}

/// The layers of the house, from the bottom up.
int LayerOf(const std::string& colour)
{
    static const std::vector<std::string> layers{"red", "white", "blue", "orange"};
    return static_cast<int>(std::ranges::find(layers, colour) - layers.begin());
}

bool IsOnMark(Seen brick, const Seen& mark)
{
    return Distance(brick.Position(), mark.Position()) < 2;
}

/// Whether a mark of a lower layer than the brick's is still free, so that the brick cannot stay where it is yet.
bool IsBelowUnfinished(Seen brick)
{
    for (const Seen& mark : page["marks"].Children())
        if (mark.Name() != "base" && LayerOf(mark.Name()) < LayerOf(ColourOf(brick)) &&
            std::ranges::none_of(page.With("SpellLegoPieceController"),
                                 [&](const Seen& other) { return IsOnMark(other, mark); }))
            return true;
    return false;
}

/// A mark of the brick's colour that the brick sits on, or else one that no brick sits on; none when there is none.
std::optional<Vec2> PlaceFor(Seen brick)
{
    std::optional<Vec2> free;
    for (const Seen& mark : page["marks"].Children(ColourOf(brick))) {
        if (IsOnMark(brick, mark))
            return std::nullopt;
        const bool isTaken = std::ranges::any_of(page.With("SpellLegoPieceController"),
                                                 [&](const Seen& other) { return IsOnMark(other, mark); });
        if (!isTaken && (!free || mark.Position().x < free->x))
            free = mark.Position();
    }
    return free;
}

/// The box around the marks of the house.
Rect HouseBox()
{
    Rect house = page["marks"].Children().at(0).Bounds();
    for (const Seen& mark : page["marks"].Children())
        house = {glm::min(house.min, mark.Bounds().min), glm::max(house.max, mark.Bounds().max)};
    return house;
}

/// Lays a held brick down left of the house, on the floor or on what lies there already. The floor on the house's
/// right lies in the hint card's corner, from where a brick is brought back to where it began, over the house.
Routine LayAside(Seen brick)
{
    constexpr float left = 140, gap = 30, step = 20;
    const Rect house = HouseBox();
    const float over = house.max.y + brick.Bounds().Size().y / 2 + gap;
    for (const Vec2 to : {Vec2(brick.Position().x, over), Vec2(left, over)}) {
        co_await Seconds(0.2f);
        co_await finger.Bring(brick, to);
    }
    // It is lowered until it stops on what lies there, and let go: dropped, it bounces off the pile onto the house,
    // and pushed on, onto a brick pressed on, it is pressed on too.
    while (brick.Position().y > house.min.y) {
        const float before = brick.Position().y;
        co_await finger.MoveBy({0, -step}, 0.05f);
        co_await Seconds(0.05f);
        if (before - brick.Position().y < step / 2)
            break;
    }
    co_await finger.Release();
    co_await WaitUntilStill(brick);
}

/// A brick that has come to rest on one still hanging under the plate cannot be brought down past it: the one below
/// is pulled out first and laid beside the house, and the one on it falls with it.
Routine FreeFromBelow(Seen brick, const std::vector<const char*>& order)
{
    constexpr float touching = 30;
    const float houseTop = HouseBox().max.y;
    const Rect box = brick.Bounds();
    for (const char* name : order) {
        const Seen under = page[name];
        const Rect below = under.Bounds();
        const bool isUnder = under != brick && below.min.y > houseTop && below.max.x > box.min.x &&
                             below.min.x < box.max.x && std::abs(below.max.y - box.min.y) < touching;
        if (!isUnder || !under.Grip())
            continue;
        co_await PullOut(under);
        co_await LayAside(under);
    }
}

/// Takes off the house, top first, each brick that is not on a mark of its colour or stands over a free mark below,
/// and lays it on the floor beside the house.
Routine ClearHouse(const std::vector<const char*>& order)
{
    const Rect house = HouseBox();
    // Bricks laid aside settle a little over the house's edge, which is no harm: one pressed on beside them pushes
    // them away.
    constexpr float aside = 60;
    const auto isMisplaced = [&](const Seen& brick) {
        const Rect box = brick.Bounds();
        if (!box.Overlaps(house) || box.Centre().x < house.min.x - aside)
            return false;
        const std::vector<Seen> marks = page["marks"].Children(ColourOf(brick));
        const bool isOnOwn = std::ranges::any_of(marks, [&](const Seen& mark) { return IsOnMark(brick, mark); });
        return !isOnOwn || IsBelowUnfinished(brick);
    };
    for (int laid = 0;; ++laid) {
        std::vector<Seen> misplaced;
        for (const char* name : order)
            if (const Seen brick = page[name]; brick.Grip() && isMisplaced(brick))
                misplaced.push_back(brick);
        // A brick pressed onto a misplaced one, even beside the house, holds it there, and comes off first; it sits
        // down over the studs of the one below, which a brick that only lies on it does not.
        for (bool isMore = true; isMore;) {
            isMore = false;
            for (const char* name : order) {
                const Seen brick = page[name];
                const auto isOn = [&](const Seen& below) {
                    constexpr float overStuds = 12;
                    const Rect box = brick.Bounds(), under = below.Bounds();
                    return box.Overlaps(under) && brick.Position().y > below.Position().y &&
                           box.min.y < under.max.y - overStuds;
                };
                if (brick.Grip() && std::ranges::find(misplaced, brick) == misplaced.end() &&
                    std::ranges::any_of(misplaced, isOn)) {
                    misplaced.push_back(brick);
                    isMore = true;
                }
            }
        }
        if (misplaced.empty())
            co_return;
        const Seen top = std::ranges::max(misplaced, {}, [](const Seen& brick) { return brick.Position().y; });
        co_await finger.Press(top);
        co_await PullFromMiddle(top, pull);
        // A brick whose place is free and ready is pressed on there at once rather than laid aside, where bricks
        // pile up; the way down to it must be clear, or the brick is pressed onto the one in the way instead.
        const std::optional<Vec2> place = IsBelowUnfinished(top) ? std::nullopt : PlaceFor(top);
        // The brick below sits this much into it, over its studs.
        constexpr float slack = 40;
        const Vec2 half = top.Bounds().Size() / 2.f - slack;
        const auto isInTheWay = [&](const Seen& other) {
            const Rect box = other.Bounds();
            return other != top && box.min.x < place->x + half.x && box.max.x > place->x - half.x &&
                   box.max.y > place->y - half.y;
        };
        if (place && std::ranges::none_of(page.With("SpellLegoPieceController"), isInTheWay))
            co_await PressOn(top, *place);
        else
            co_await LayAside(top);
        Expect(laid < 20, "the house to be cleared of misplaced bricks");
    }
}

} // namespace

PLAYTHROUGH(SpellLegoPage)
{
    // After random play the bricks lie anywhere: each that is not on a mark of its colour is pulled out or picked up
    // and pressed onto a free one, from the bottom of the house up, until the house stands.
    if (!IsUntouched()) {
        const std::vector<const char*> order{"red1", "red2", "red3", "white1", "white2", "blue1", "orange1"};
        // A brick that is dropped on the way is picked up again in the next round.
        for (int round = 0; round < 6 && !IsWon(); ++round) {
            co_await ClearHouse(order);
            for (const char* name : order) {
                const Seen brick = page[name];
                if (IsWon() || !brick.Grip() || IsBelowUnfinished(brick))
                    continue;
                if (const std::optional<Vec2> place = PlaceFor(brick)) {
                    co_await FreeFromBelow(brick, order);
                    if (!brick.Grip())
                        continue;
                    co_await PullOut(brick);
                    co_await PressOn(brick, *place);
                }
            }
        }
        co_return;
    }

    // The white brick hangs below the red one and does not come out first.
    const Seen white1 = page["white1"], red1 = page["red1"];
    const Vec2 hanging = white1.Position();
    co_await finger.Press(white1);
    co_await finger.MoveBy({0, -pull});
    co_await finger.Release();
    co_await Seconds(0.5f);
    Expect(Distance(white1.Position(), hanging) < 2, "a brick not to come out before the one below it");

    // A brick pushed down on nothing stays loose, and falls beside the base.
    co_await PullOut(red1);
    co_await PressOn(red1, {1280, 1500});
    co_await Seconds(1);
    ExpectNotWon();
    co_await finger.Press(red1);
    co_await PressOn(red1, MarkFor(red1, 0));
    Expect(Distance(red1.Position(), MarkFor(red1, 0)) < 2, "a loose brick to be pressed on");

    co_await Build(page["red2"], MarkFor(red1, 1));
    co_await Build(page["red3"], MarkFor(red1, 2));
    co_await Build(white1, MarkFor(white1, 0));
    co_await Build(page["white2"], MarkFor(white1, 1));
    // The roof and the chimney also lie over the marks of the bricks below them, which do not take their own away.
    co_await Build(page["blue1"], MarkFor(page["blue1"], 0));
    co_await Build(page["orange1"], MarkFor(page["orange1"], 0));
}
