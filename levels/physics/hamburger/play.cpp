#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

const std::array<const char*, 6> burgerOrder = {"down", "tomato", "cheese", "pork", "cucumber", "up"};
/// Where each of them lies in the tray at first, so that none covers another.
const std::array<int, 6> trayCells = {4, 2, 0, 3, 5, 1};

/// One of six places in the tray, three across and two down, as the pieces lie at first. The lower row keeps to
/// the left, clear of the hint card's corner, which takes the presses there.
Vec2 TrayCell(int index)
{
    constexpr std::array<float, 3> upper = {0.125f, 0.5f, 0.875f}, lower = {0.1f, 0.42f, 0.74f};
    const Rect tray = page["AreaDown"].Bounds();
    const Vec2 size = tray.Size();
    const bool isUpper = index / 3 == 0;
    return tray.min + Vec2(size.x * (isUpper ? upper : lower)[index % 3], size.y * (isUpper ? 0.76f : 0.22f));
}

Seen Piece(int index)
{
    return page[std::string("Area/") + burgerOrder[index]];
}

/// The first of these pieces that a finger can take where it lies, by its place in the burger.
int Reachable(std::vector<int> preferred, int except = -1)
{
    for (const int index : preferred)
        if (index != except && Piece(index).Grip())
            return index;
    return preferred.front();
}

/// Takes a piece that others cover, as random play may leave them in the tray, to its place there: the second finger
/// holds each piece that lies over it clear, and puts that one back on its own place once the piece has gone.
Routine Uncover(int index)
{
    for (int attempt = 0; attempt < 4 && !Piece(index).Grip(); ++attempt) {
        const Rect covered = Piece(index).SolidBounds();
        // A piece takes a press a little beyond its picture, so one that lies just above another covers it too.
        int over = -1;
        for (int i = 0; i < 6; ++i)
            if (i != index && Piece(i).Grip() && Piece(i).SolidBounds().Grown(60).Overlaps(covered))
                over = i;
        if (over < 0)
            co_return;
        const Seen lid = Piece(over);
        co_await secondFinger.Press(lid);
        co_await secondFinger.Bring(lid, Vec2(lid.Position().x, covered.max.y + lid.SolidBounds().Size().y / 2 + 120));
        if (Piece(index).Grip())
            co_await finger.Carry(Piece(index), TrayCell(trayCells[index]));
        co_await secondFinger.Bring(lid, TrayCell(trayCells[over]));
        co_await secondFinger.Release();
        co_await Seconds(0.3f);
    }
}

/// Whether a piece lies turned from flat, as one that random play knocked over stays in the tray.
bool IsTurned(Seen piece)
{
    const float turn = std::fmod(std::abs(piece.Angle()), 180.f);
    return std::min(turn, 180 - turn) > 3;
}

/// Lays a turned piece flat again: dropped on the empty plate, it settles on a flat side, and then goes back to its
/// place in the tray. On the counter beside the plate it may come to lean on the wall and stay turned.
Routine LayFlat(int index)
{
    const Rect plate = page["plate"].Bounds();
    for (int attempt = 0; attempt < 3 && IsTurned(Piece(index)); ++attempt) {
        co_await finger.Carry(Piece(index), Vec2(plate.Centre().x, plate.max.y + 150));
        co_await WaitUntilStill(Piece(index));
    }
    co_await finger.Carry(Piece(index), TrayCell(trayCells[index]));
}

} // namespace

PLAYTHROUGH(UIHamburgerPage)
{
    const Rect plate = page["plate"].Bounds();
    // The top bun first, or whatever piece lies free: let go high over the plate, caught again as it falls and put
    // back in the tray, where it stays.
    const std::vector<int> topFirst = {5, 4, 3, 2, 1, 0}, cheeseFirst = {2, 0, 1, 3, 4, 5};
    const int first = Reachable(topFirst);
    const Seen bun = Piece(first);
    co_await finger.Carry(bun, Vec2(plate.Centre().x, plate.max.y + plate.Size().x * 1.2f));
    co_await finger.Press(bun);
    co_await finger.Bring(bun, TrayCell(trayCells[first]));
    co_await finger.Release();
    const Vec2 putBack = bun.Position();
    co_await Seconds(1);
    Expect(Distance(bun.Position(), putBack) < 3, "a piece put back in the tray stays where it was let go");
    // The cheese, or another piece, dropped to the left of the plate lands on the counter, out of the stack.
    const Seen dropped = Piece(Reachable(cheeseFirst, first));
    co_await finger.Carry(dropped, Vec2(plate.min.x - plate.Size().x * 0.2f, plate.max.y + 200));
    co_await Seconds(1);
    ExpectNotWon();

    // Everything back to its own place in the tray, the pieces on top first where they cover one another, and then
    // the burger from the bottom up.
    for (int pass = 0; pass < 6; ++pass)
        for (int i = 0; i < 6; ++i)
            if (Distance(Piece(i).Position(), TrayCell(trayCells[i])) > 10 && Piece(i).Grip()) {
                co_await finger.Carry(Piece(i), TrayCell(trayCells[i]));
                co_await Seconds(0.3f);
            }
    for (int i = 0; i < 6; ++i) {
        co_await Uncover(i);
        if (IsTurned(Piece(i)))
            co_await LayFlat(i);
    }
    float top = plate.max.y;
    for (int i = 0; i < 6; ++i) {
        const Seen piece = Piece(i);
        const float half = piece.SolidBounds().Size().y / 2;
        co_await finger.Carry(piece, Vec2(plate.Centre().x, top + half * 1.6f + 20));
        co_await Seconds(1.2f);
        top = piece.SolidBounds().max.y;
    }
    co_await Seconds(1);
}
