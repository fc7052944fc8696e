#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// On the ticket, where it was: one that tore off has fallen below the screen, or is falling.
bool IsHanging(const Seen& stub, Vec2 home)
{
    const Rect screen{{}, engine::Screen::size};
    return stub.IsShown() && screen.Contains(stub.Position()) && Distance(stub.Position(), home) < 1;
}

/// The stubs that still hang on the ticket: those that keep still.
Routine StillStubs(std::vector<Seen>& still)
{
    const std::vector<Seen> stubs = page.Children("Piece");
    std::vector<Vec2> before;
    for (const Seen& stub : stubs)
        before.push_back(stub.Position());
    co_await Seconds(0.1f);
    still.clear();
    for (std::size_t i = 0; i < stubs.size(); ++i)
        if (IsHanging(stubs[i], before[i]))
            still.push_back(stubs[i]);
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
    std::vector<Seen> hanging;
    co_await StillStubs(hanging);
    Expect(!hanging.empty(), "a stub is left");
    const Seen first = hanging.front();
    const Vec2 home = first.Position();
    const Vec2 corner = first.PointAt(70, 70);
    co_await finger.Press(corner);
    co_await finger.MoveBy({260, 40}, 0.4f);
    co_await finger.Release();
    co_await Seconds(0.5f);
    Expect(IsHanging(first, home), "a stub pulled away from the ticket stays on");
    ExpectNotWon();

    co_await StillStubs(hanging);
    for (const Seen& stub : hanging)
        co_await TearOff(stub);
}
