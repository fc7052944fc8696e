#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsHanging(const Seen& stub, Vec2 home)
{
    return stub.IsShown() && Distance(stub.Position(), home) < 1;
}

/// Pulls a stub's top right corner down and to the left until it tears off.
Routine TearOff(Seen stub)
{
    const Vec2 home = stub.Position();
    for (int pull = 0; pull < 8 && IsHanging(stub, home); ++pull) {
        const Vec2 corner = stub.PointAt(70, 70);
        co_await finger.Press(corner);
        co_await finger.MoveBy({-40, -40}, 0.3f);
        co_await finger.MoveBy({-40, -40}, 0.3f);
        co_await finger.Release();
        co_await Seconds(0.3f);
    }
    Expect(!IsHanging(stub, home), "the stub tore off");
}

} // namespace

PLAYTHROUGH(TearTicketPage)
{
    // Pulled away from the ticket, out to the right, a stub holds: it has to be peeled.
    std::vector<Seen> stubs = page.Children("Piece");
    const Seen first = stubs.front();
    const Vec2 home = first.Position();
    const Vec2 corner = first.PointAt(70, 70);
    co_await finger.Press(corner);
    co_await finger.MoveBy({260, 40}, 0.4f);
    co_await finger.Release();
    co_await Seconds(0.5f);
    Expect(IsHanging(first, home), "a stub pulled away from the ticket stays on");
    ExpectNotWon();

    for (const Seen& stub : page.Children("Piece"))
        if (stub.Position().y > 0)
            co_await TearOff(stub);
}
