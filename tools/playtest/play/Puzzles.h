#pragma once

#include "tools/playtest/play/Play.h"

#include <functional>

namespace playtest {

/// Where a piece belongs.
using SlotFinder = Seen (*)(Seen piece);

/// The first node of the page that has the piece's name and a collider, and is not the piece.
Seen SameNamedSlot(Seen piece);

/// The same, for a place that carries "_" and the name of the piece that sits on it.
Seen PlaceNamedFor(Seen piece);

/// The child of `places` that has the name, or has claimed it with "_" and the name of the piece that sits on it.
Seen PlaceNamed(Seen places, const std::string& name);

/// Carries each piece that is not on its slot there, coming back to those that were covered or knocked away.
Routine PlacePieces(std::vector<Seen> pieces, SlotFinder slotOf = SameNamedSlot);

/// The same for pieces with bodies, which push one another about: a piece that has been pushed over another's slot,
/// or left on it by mistake, is first carried aside, to the free spots given in the page's own units.
Routine PlacePushedPieces(std::vector<Seen> pieces, SlotFinder slotOf, std::vector<Vec2> aside);

/// The play-through of a piece puzzle: drops a piece on the wrong slot, sees that one piece short is no win, and
/// finishes.
Routine SolvePuzzle(std::vector<Seen> pieces, SlotFinder slotOf = SameNamedSlot);

/// An item and the point where it belongs, in screen pixels.
using Home = std::pair<Seen, Vec2>;

/// The play-through of items that trade places when one is dropped on another and go back when dropped anywhere
/// else: drops an item that lies in another's place at `aside` and sees it come back, then drops each item that is
/// not at home on the one that lies there, waiting `settleSeconds` after each drop.
Routine SwapIntoPlaces(std::vector<Home> homes, Vec2 aside, float settleSeconds);

/// Peels a sticker from a corner (a point of its own, from its pivot) in towards its middle and on past it until it
/// comes free, carries it so that its middle is at `to`, and lays it down.
Routine PeelAndLay(Seen sticker, Vec2 corner, Vec2 to);

/// Carries aside, to the free spots given in screen pixels in turn, the pieces that lie over one, until a finger can
/// take it.
Routine Uncover(Seen piece, std::vector<Seen> pieces, std::vector<Vec2> aside);

/// Scrolls a strip sideways in strokes from `grip`, looking after each, until `shortfall` (the pixels that the finger
/// must still go right) is within `closeEnough`; then lets go. A long way takes several strokes, as a hand would.
Routine ScrollSideways(Spot grip, float closeEnough, std::function<float()> shortfall);

/// Rubs a held finger back and forth over a box, row by row from the top, `rowGap` apart, with the point that rubs
/// `grip` away from the finger: the way to wipe, erase or scratch a picture all over.
Routine RubOver(Rect box, float rowGap, Vec2 grip = {}, float pixelsPerSecond = 1400);

} // namespace playtest
