#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

/// The compartment of each piece that goes anywhere in its own, and the marks of the others.
struct Goal {
    const char* piece;
    const char* area;
    std::vector<std::string> marks;
};

const std::vector<Goal>& Goals()
{
    static const std::vector<Goal> goals{
        {"rice", "AreaRice", {}},
        {"greens", "AreaGreens", {}},
        {"egg1", "AreaEgg", {"egg1Mark", "egg2Mark"}},
        {"egg2", "AreaEgg", {"egg1Mark", "egg2Mark"}},
        {"shrimp", "AreaMeat", {"shrimpMark"}},
        {"tomato", "AreaMeat", {"tomatoMark"}},
    };
    return goals;
}

bool IsInPlace(const Goal& goal)
{
    const Seen piece = page[goal.piece];
    if (goal.marks.empty())
        return page[goal.area].Bounds().Contains(piece.Position());
    for (const std::string& name : goal.marks)
        if (const Seen mark = PlaceNamed(page, name); mark.Name() == name + "_" + goal.piece)
            return Distance(mark.Position(), piece.Position()) < 40;
    return false;
}

/// Where it goes: the middle of its compartment, or a free mark.
std::optional<Vec2> Target(const Goal& goal)
{
    if (goal.marks.empty())
        return page[goal.area].Position();
    for (const std::string& name : goal.marks)
        if (PlaceNamed(page, name).Name() == name)
            return PlaceNamed(page, name).Position();
    return std::nullopt;
}

/// Spots on the cloth below the box, in the page's units.
Vec2 Aside(int index)
{
    static const std::vector<Vec2> spots{{-400, -900}, {0, -1150}, {400, -900}, {0, -700}};
    const Vec2 spot = spots[index % spots.size()];
    return page.PointAt(spot.x, spot.y);
}

} // namespace

PLAYTHROUGH(PrepareBentoPage)
{
    // The salad in the shrimp's compartment: it fits there, but it is not where it belongs.
    const Seen greens = page["greens"];
    if (greens.Grip()) {
        const Vec2 meat = page["AreaMeat"].Position();
        co_await finger.Carry(greens, meat);
        co_await Seconds(0.5f);
        ExpectNotWon();
    }

    int asides = 0;
    for (int round = 0; round < 4 && !IsWon(); ++round)
        for (const Goal& goal : Goals()) {
            const Seen piece = page[goal.piece];
            if (IsWon() || IsInPlace(goal))
                continue;
            // Whatever lies over it goes aside on the cloth first.
            for (const Goal& over : Goals()) {
                const Seen other = page[over.piece];
                if (!piece.Grip() && other != piece && other.Grip() && other.Bounds().Overlaps(piece.Bounds())) {
                    co_await finger.Carry(other, Aside(asides++));
                    co_await Seconds(0.4f);
                }
            }
            if (const std::optional<Vec2> target = Target(goal); target && piece.Grip()) {
                co_await finger.Carry(piece, *target);
                co_await Seconds(0.4f);
            }
        }
    co_await Seconds(0.5f);
}
