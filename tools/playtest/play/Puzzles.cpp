/*
 * Plays puzzles by pairing each piece with its slot once and then carrying pieces over in rounds,
 * since a drop may fail or disturb another piece. RunAllBut does this for PlacePieces and
 * SolvePuzzle, while PlacePushedPieces has a loop of its own that clears the slot first. The other
 * routines peel, rub, scroll, uncover and swap with the same shared finger, so only one of them
 * can run at a time. The loops over rounds and strokes are bounded: those that fill slots throw
 * when the bound is reached without success, while Uncover, ScrollSideways and SwapIntoPlaces just
 * return.
 */
#include "tools/playtest/play/Puzzles.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr float settleSeconds = 0.35f;
/// How far below a piece another that is swapped with it is laid down, so as not to cover it.
constexpr float swapGap = 160;

/// Slots change their names when they are claimed, so each is looked for once.
struct Errand {
    Seen piece;
    Seen slot;

    // Looks at the positions afresh on each call, so an errand that was done is open again once
    // its piece is knocked away. A piece that is no longer shown counts as done.
    bool IsDone() const { return !piece.IsShown() || Distance(piece.Position(), slot.Position()) < 1; }
};

std::vector<Errand> ErrandsFor(const std::vector<Seen>& pieces, SlotFinder slotOf)
{
    std::vector<Errand> errands;
    for (const Seen& piece : pieces)
        errands.push_back({piece, slotOf(piece)});
    return errands;
}

// Waits after the drop, so that the next IsDone judges where the piece came to rest and not where
// the finger left it. The errand is taken by value because the coroutine outlives the call that
// made it.
Routine Run(Errand errand)
{
    co_await finger.Carry(errand.piece, errand.slot);
    co_await Seconds(settleSeconds);
}

/// Runs errands until only `spared` of them are left.
Routine RunAllBut(std::vector<Errand> errands, int spared)
{
    constexpr int mostRounds = 8;
    // With five errands and `spared` at 1, four done are enough. The count is made anew each time,
    // so pieces that were knocked away are carried again.
    const auto isEnough = [&] { return IsWon() || std::ranges::count(errands, false, &Errand::IsDone) <= spared; };
    for (int round = 0; round < mostRounds && !isEnough(); ++round) {
        for (const Errand& errand : errands) {
            // A piece that cannot be gripped now is left for a later round, when what covers it
            // may have moved.
            if (isEnough() || errand.IsDone() || !errand.piece.Grip())
                continue;
            // A piece that sits on this one's slot by mistake is sent to its own first, or, where that is taken too, as
            // in a ring of pieces each on the next one's slot, swapped with this one.
            const auto sitsOn = [&](const Seen& slot) {
                return std::ranges::any_of(errands, [&](const Errand& some) {
                    return !some.IsDone() && Distance(some.piece.Position(), slot.Position()) < 1;
                });
            };
            for (const Errand& other : errands) {
                if (other.piece == errand.piece || other.IsDone() ||
                    Distance(other.piece.Position(), errand.slot.Position()) >= 1 || !other.piece.Grip())
                    continue;
                // Take A on B's slot and B on A's. A's errand finds B in the way, and B's own slot
                // taken by A, so B is laid aside and A goes home. That empties B's slot for B's
                // own errand.
                if (!sitsOn(other.slot)) {
                    co_await Run(other);
                } else {
                    // Kept on the screen, where the finger can reach the piece again: below a
                    // piece at height 100 the spot would be at -60, so it becomes 0.
                    const Vec2 free = Rect{{}, Screen::size}.Nearest(errand.piece.Position() + Vec2(0, -swapGap));
                    co_await finger.Carry(other.piece, free);
                    co_await Seconds(settleSeconds);
                }
            }
            co_await Run(errand);
        }
        co_await Seconds(settleSeconds);
    }
    // More than `spared` errands are open here, so find has one to name and never gives the end.
    if (!isEnough())
        throw std::runtime_error(std::ranges::find(errands, false, &Errand::IsDone)->piece.Described() +
                                 " will not go into its slot");
}

} // namespace

Seen SameNamedSlot(Seen piece)
{
    // With gives only nodes that are active, so a slot that is hidden at this moment counts as
    // missing.
    for (const Seen& other : page.With("Collider2D"))
        if (other != piece && other.Name() == piece.Name())
            return other;
    throw std::runtime_error(piece.Name() + " has no slot");
}

Seen PlaceNamedFor(Seen piece)
{
    // Of "a_b" the part before the first underscore is "a". Without an underscore find gives npos,
    // and substr keeps the whole name.
    for (const Seen& other : page.With("Collider2D"))
        if (other != piece && other.Name().substr(0, other.Name().find('_')) == piece.Name())
            return other;
    throw std::runtime_error(piece.Name() + " has no place");
}

Seen PlaceNamed(Seen places, const std::string& name)
{
    // The prefix alone would take "Slot10" for "Slot1", so the name must be whole or go on with an
    // underscore.
    for (const Seen& place : places.Children(name))
        if (place.Name() == name || place.Name().starts_with(name + "_"))
            return place;
    throw std::runtime_error(places.Name() + " has no place named " + name);
}

Routine PlacePieces(std::vector<Seen> pieces, SlotFinder slotOf)
{
    // This is no coroutine itself, so the slots are looked up, and a missing one throws, at the
    // call and not when the routine is awaited.
    return RunAllBut(ErrandsFor(pieces, slotOf), 0);
}

Routine ScrollSideways(Spot grip, float closeEnough, std::function<float()> shortfall)
{
    constexpr float edge = 40;
    constexpr int mostStrokes = 30;
    constexpr float correctionPixels = 100;
    constexpr float correctionSeconds = 0.2f;
    co_await finger.Press(grip);
    for (int stroke = 0; stroke < mostStrokes && std::abs(shortfall()) > closeEnough; ++stroke) {
        const float x = finger.Position().x;
        // The room is signed like the shortfall and stops 40 pixels short of the screen's edge: on
        // a screen 1000 wide, a finger at 700 has 260 to the right or -660 to the left.
        const float room = shortfall() > 0 ? Screen::size.x - edge - x : edge - x;
        // The finger is at the edge with some way still to go, so it takes the strip anew at
        // `grip`. This uses up one of the strokes.
        if (std::abs(room) < closeEnough) {
            co_await finger.Release();
            co_await finger.Press(grip);
            continue;
        }
        // The shorter of the two ways: a shortfall of 400 with room for 260 moves 260 now and
        // leaves 140 for after the next grip.
        const float step = std::abs(shortfall()) < std::abs(room) ? shortfall() : room;
        // Small corrections go slowly, so that the finger lands where it aims.
        co_await finger.MoveBy({step, 0}, std::abs(step) < correctionPixels ? correctionSeconds : 0);
    }
    co_await finger.Release();
}

Routine PlacePushedPieces(std::vector<Seen> pieces, SlotFinder slotOf, std::vector<Vec2> aside)
{
    constexpr int mostRounds = 8;
    constexpr float clearance = 200;
    const std::vector<Errand> errands = ErrandsFor(pieces, slotOf);
    // Turns page units into screen pixels by projecting two points, since the distances it is
    // compared with are in pixels.
    const float reach = Distance(page.PointAt(0, 0), page.PointAt(clearance, 0));
    std::size_t nextSpot = 0;
    for (int round = 0; round < mostRounds && !IsWon(); ++round)
        for (const Errand& errand : errands) {
            if (IsWon() || errand.IsDone() || !errand.piece.Grip())
                continue;
            // A large piece may lie across the slot with its middle well away from it.
            const auto isInTheWay = [&](const Errand& other) {
                return Distance(other.piece.Position(), errand.slot.Position()) < reach ||
                       other.piece.Bounds().Overlaps(errand.slot.Bounds());
            };
            for (const Errand& other : errands)
                if (other.piece != errand.piece && !other.IsDone() && other.piece.Grip() && isInTheWay(other)) {
                    // The spots are taken in turn, so with three of them the fourth carry uses the
                    // first again. `aside` must not be empty, as the remainder by zero is
                    // undefined.
                    const Vec2 spot = aside[nextSpot++ % aside.size()];
                    const Vec2 point = page.PointAt(spot.x, spot.y);
                    co_await finger.Carry(other.piece, point);
                    co_await Seconds(settleSeconds);
                }
            co_await Run(errand);
        }
    if (!IsWon())
        throw std::runtime_error("the pieces will not all go into their slots");
}

Routine SolvePuzzle(std::vector<Seen> pieces, SlotFinder slotOf)
{
    const std::vector<Errand> errands = ErrandsFor(pieces, slotOf);
    const auto first =
        std::ranges::find_if(errands, [](const Errand& errand) { return !errand.IsDone() && errand.piece.Grip(); });
    Expect(first != errands.end(), "a loose piece within reach");
    // The slot farthest from the piece's own serves as the wrong one. It takes at least two
    // pieces: with one, this would be the right slot and the check after the drop would fail.
    const Errand farthest = std::ranges::max(
        errands, {}, [&](const Errand& other) { return Distance(other.slot.Position(), first->slot.Position()); });

    const Errand mistake{first->piece, farthest.slot};
    co_await Run(mistake);
    Expect(!first->IsDone(), "a piece dropped in the wrong place not to find its slot");
    // Leaves one piece out, so that ExpectNotWon sees the level one step short of its end.
    co_await RunAllBut(errands, 1);
    ExpectNotWon();
    co_await RunAllBut(errands, 0);
}

Routine PeelAndLay(Seen sticker, Vec2 corner, Vec2 to)
{
    const Vec2 edge = sticker.PointAt(corner.x, corner.y);
    const Vec2 inwards = sticker.Position() - edge;
    co_await finger.Press(edge);
    // The factors are shares of the way from the corner to the middle. With the middle 100 pixels
    // away, the finger goes 57 in and then 280, which is 180 past the middle.
    co_await finger.MoveTo(edge + 0.57f * inwards, 0.3f);
    co_await finger.MoveTo(edge + 2.8f * inwards, 0.4f);
    co_await finger.MoveTo(to);
    co_await Seconds(0.2f);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

Routine Uncover(Seen piece, std::vector<Seen> pieces, std::vector<Vec2> aside)
{
    std::size_t next = 0;
    // The piece's own grip is tested only between rounds, so one round carries off every reachable
    // piece that overlaps it, even if the first would have been enough.
    for (int round = 0; round < 3 && !piece.Grip(); ++round)
        for (const Seen& other : pieces)
            if (other != piece && other.Grip() && other.Bounds().Overlaps(piece.Bounds())) {
                const Vec2 to = aside[next++ % aside.size()];
                co_await finger.Carry(other, to);
            }
}

Routine RubOver(Rect box, float rowGap, Vec2 grip, float pixelsPerSecond)
{
    bool forth = true;
    co_await finger.MoveTo(Vec2(box.min.x, box.max.y) + grip, 0.2f);
    // Going on to half a gap below the box leaves its lower edge within half a gap of the last
    // row. A box from 0 to 100 with a gap of 30 gets rows at 100, 70, 40 and 10.
    for (float y = box.max.y; y >= box.min.y - rowGap / 2; y -= rowGap, forth = !forth) {
        const Vec2 to = Vec2(forth ? box.max.x : box.min.x, y) + grip;
        // Changes rows on the side where the last stroke ended, which joins the rows into one
        // zigzag.
        co_await finger.MoveTo(Vec2(finger.Position().x, y + grip.y), 0.03f);
        co_await finger.MoveTo(to, Distance(finger.Position(), to) / pixelsPerSecond);
    }
}

namespace {

constexpr float atHome = 2;

/// The item but `item` that lies nearest to a point.
Seen NearestTo(const std::vector<Home>& homes, Vec2 point, Seen item)
{
    // Starts empty, so the first other item is taken whatever its distance; with no other item it
    // stays empty.
    Seen nearest;
    for (const Home& home : homes)
        if (home.first != item &&
            (!nearest || Distance(home.first.Position(), point) < Distance(nearest.Position(), point)))
            nearest = home.first;
    return nearest;
}

/// Whether the item lies in a place, if not its own: where a drop on nothing would send it back to.
bool IsInOtherPlace(const std::vector<Home>& homes, const Home& item)
{
    // Ruling out its own place first lets the search below go through all homes without matching
    // it.
    if (Distance(item.first.Position(), item.second) < atHome)
        return false;
    return std::ranges::any_of(
        homes, [&](const Home& other) { return Distance(item.first.Position(), other.second) < atHome; });
}

} // namespace

Routine SwapIntoPlaces(std::vector<Home> homes, Vec2 aside, float settleSeconds)
{
    // Only the first item found in another's place makes the mistake. When there is none, the
    // mistake and its ExpectNotWon are left out.
    for (const Home& home : homes)
        if (IsInOtherPlace(homes, home)) {
            const Vec2 before = home.first.Position();
            co_await finger.Carry(home.first, aside);
            co_await Seconds(settleSeconds);
            Expect(Distance(home.first.Position(), before) < atHome, "an item dropped on nothing to go back");
            ExpectNotWon();
            break;
        }
    // One that stood out of every place trades into one; a second round brings it home.
    for (int round = 0; round < 2; ++round)
        for (const Home& home : homes)
            if (Distance(home.first.Position(), home.second) >= atHome) {
                // Take A on B's place, B on C's and C on A's. A is dropped on C, which sends C to
                // B's place; then B is dropped on C there, and all three are home.
                co_await finger.Carry(home.first, NearestTo(homes, home.second, home.first));
                co_await Seconds(settleSeconds);
            }
}

} // namespace playtest
