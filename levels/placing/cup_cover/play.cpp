#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr float slideSeconds = 0.4f;
/// Where a lid sits from the pivot of its cup.
constexpr Vec2 overCup{-30, 255};

const std::vector<std::string> pairings{"Fi", "Pl", "Ba", "Cl", "Wa", "Do"};

Seen Lid(const std::string& pairing)
{
    return page["Cover" + pairing];
}

Vec2 Over(const std::string& pairing)
{
    return page["Cup" + pairing].Position() + overCup;
}

/// The lid that sits over a cup now.
Seen LidOver(const std::string& pairing)
{
    Seen nearest;
    for (const std::string& other : pairings)
        if (!nearest || Distance(Lid(other).Position(), Over(pairing)) < Distance(nearest.Position(), Over(pairing)))
            nearest = Lid(other);
    return nearest;
}

bool IsHome(const std::string& pairing)
{
    return Distance(Lid(pairing).Position(), Over(pairing)) < 2;
}

} // namespace

PLAYTHROUGH(CupCoverPage)
{
    // Let go against the wall, a lid floats back over the cup it came from.
    for (const std::string& pairing : pairings)
        if (!IsHome(pairing)) {
            const Vec2 before = Lid(pairing).Position();
            co_await finger.Carry(Lid(pairing), Vec2{560, 2200});
            co_await Seconds(slideSeconds);
            Expect(Distance(Lid(pairing).Position(), before) < 2, "a lid dropped on the wall to go back");
            ExpectNotWon();
            break;
        }

    for (const std::string& pairing : pairings)
        if (!IsHome(pairing)) {
            co_await finger.Carry(Lid(pairing), LidOver(pairing));
            co_await Seconds(slideSeconds);
        }
}
