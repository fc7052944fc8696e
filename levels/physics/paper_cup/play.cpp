#include <array>
#include <cmath>
#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::vector<Seen> Cups()
{
    return page["boundary/table"].Children("cup");
}

float Tilt(const Seen& cup)
{
    // However many turns it has made either way.
    return std::abs(std::remainder(cup.Angle(), 360.f));
}

/// The size of a cup standing upright, read once from the most upright one.
Vec2 cupSize;

Vec2 CupSize()
{
    return cupSize;
}

/// The size of a cup standing upright, from the box around it and its tilt: exact for an upright cup, and close for
/// a slight tilt (a tapered cup's width comes out a little small).
Vec2 Untilted(const Seen& cup)
{
    const float angle = glm::radians(Tilt(cup)), c = std::cos(angle), s = std::sin(angle);
    const Vec2 box = cup.SolidBounds().Size();
    return Vec2(box.x * c - box.y * s, box.y * c - box.x * s) / (c * c - s * s);
}

/// Measures an upright cup. When random play left every cup leaning, one is lifted high, clear of the others, where
/// it stands straight in the hand.
Routine MeasureCup()
{
    std::vector<Seen> cups = Cups();
    const Seen upright = *std::ranges::min_element(cups, {}, Tilt);
    std::erase_if(cups, [](const Seen& cup) { return !cup.Grip(); });
    if (Tilt(upright) < 1 || cups.empty()) {
        cupSize = Untilted(upright);
        co_return;
    }
    const Seen cup = *std::ranges::min_element(cups, {}, Tilt);
    co_await finger.Press(cup);
    co_await finger.MoveTo(Vec2(finger.Position().x, Screen::height - 900));
    co_await Seconds(0.4f);
    cupSize = Untilted(cup);
    co_await finger.Release();
    co_await Seconds(1.2f);
}

/// The middle of the pyramid's foot on the table.
float centre = 0;

/// Where the middle of each cup of the pyramid goes: three on the table, two on those, one on top.
std::array<Vec2, 6> Slots()
{
    const Rect table = page["boundary/table"].Bounds();
    const Vec2 size = CupSize();
    const float x = centre, step = size.x * 1.05f, rise = size.y * 0.94f;
    const float floor = table.max.y + size.y / 2;
    return {Vec2(x - step, floor),
            Vec2(x, floor),
            Vec2(x + step, floor),
            Vec2(x - step / 2, floor + rise),
            Vec2(x + step / 2, floor + rise),
            Vec2(x, floor + 2 * rise)};
}

/// The space that the pyramid's places from `first` up take.
Rect Room(int first)
{
    const std::array<Vec2, 6> slots = Slots();
    const Vec2 half = CupSize() * 0.5f;
    Rect room{slots[first] - half, slots[first] + half};
    for (int i = first; i < 6; ++i)
        room = {glm::min(room.min, slots[i] - half), glm::max(room.max, slots[i] + half)};
    return room;
}

/// The cups that lie where the pyramid would go.
int InTheWay(const std::vector<Seen>& cups)
{
    return static_cast<int>(
        std::ranges::count_if(cups, [](const Seen& cup) { return cup.SolidBounds().Overlaps(Room(0).Grown(-10)); }));
}

/// The top of what lies in a stretch of the screen, or of the surface there.
float TopOver(float left, float right, float surface)
{
    float top = surface;
    for (const Seen& cup : Cups())
        if (cup.Position().x > left && cup.Position().x < right)
            top = std::max(top, cup.SolidBounds().max.y);
    return top;
}

/// Where a cup in the way is put down: standing on whatever lies lowest, on the lawn beside the table or on the crate.
Vec2 Aside()
{
    const Rect table = page["boundary/table"].Bounds();
    const Rect crate = page["boundary/crate"].Bounds();
    const float lawn = page["boundary/skirt"].Bounds().min.y;
    const float half = CupSize().y / 2 + 12;
    const float beside = TopOver(0, table.min.x, lawn), onCrate = TopOver(crate.min.x, crate.max.x, crate.max.y);
    return beside <= onCrate ? Vec2(table.min.x / 2, beside + half) : Vec2(crate.Centre().x, onCrate + half);
}

bool Fills(const Seen& cup, Vec2 slot)
{
    return Distance(cup.Position(), slot) < 30 && Tilt(cup) < 4;
}

/// Lifts a cup high, out from under the table first, carries it over the place and lowers it there.
Routine Carry(Seen cup, Vec2 at)
{
    const Rect table = page["boundary/table"].Bounds();
    const float high = Screen::height - 900;
    const float aside = table.min.x / 2;
    co_await finger.Press(cup);
    if (cup.Position().y < table.min.y)
        co_await finger.MoveTo(Vec2(aside, finger.Position().y));
    co_await finger.MoveTo(Vec2(finger.Position().x, high));
    co_await finger.MoveTo(Vec2(at.x, high));
    co_await finger.Bring(cup, at + Vec2(0, 12));
    co_await finger.Release();
    co_await Seconds(1.2f);
}

} // namespace

PLAYTHROUGH(UIPaperCupPage)
{
    co_await MeasureCup();
    // The pyramid goes where the fewest cups lie in its way, towards the crate, away from whatever has heaped up on
    // the lawn to the left of the table.
    const float middle = page["boundary/table"].Bounds().Centre().x;
    float best = middle + 60;
    int fewest = 7;
    for (const float shift : {60, 30, 0, -30, -60}) {
        centre = middle + shift;
        if (const int count = InTheWay(Cups()); count < fewest) {
            fewest = count;
            best = centre;
        }
    }
    centre = best;
    bool mistakeMade = false;
    // A cup that keeps coming back into the way is built in where it is taken from instead.
    std::map<std::string, int> putAside;
    for (int attempt = 0; attempt < 60 && !IsWon(); ++attempt) {
        const std::array<Vec2, 6> slots = Slots();
        const std::vector<Seen> cups = Cups();
        // The lowest place that no cup fills, and the cups that fill those below it.
        int next = 0;
        std::vector<Seen> used;
        for (; next < 6; ++next) {
            const auto filled = std::ranges::find_if(cups, [&](const Seen& cup) { return Fills(cup, slots[next]); });
            if (filled == cups.end())
                break;
            used.push_back(*filled);
        }
        if (next == 6) {
            co_await Seconds(0.5f);
            continue;
        }
        const auto isFree = [&](const Seen& cup) { return std::ranges::find(used, cup) == used.end() && cup.Grip(); };
        // A cup lying where the rest of the pyramid goes is put aside.
        const auto blocking = std::ranges::find_if(cups, [&](const Seen& cup) {
            return isFree(cup) && putAside[cup.Name()] < 2 && cup.SolidBounds().Overlaps(Room(next).Grown(-10));
        });
        if (blocking != cups.end()) {
            ++putAside[blocking->Name()];
            co_await Carry(*blocking, Aside());
            continue;
        }
        Seen source;
        for (const Seen& cup : cups)
            if (isFree(cup) && (!source || cup.Position().y > source.Position().y))
                source = cup;
        if (!source) {
            co_await Seconds(0.5f);
            continue;
        }
        // A player's mistake: a cup stood straight on one of the three on the table.
        if (next == 3 && !mistakeMade) {
            mistakeMade = true;
            co_await Carry(source, slots[1] + Vec2(0, CupSize().y * 0.95f));
            ExpectNotWon();
            continue;
        }
        co_await Carry(source, slots[next]);
    }
}
