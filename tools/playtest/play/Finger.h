#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Routine.h"
#include "tools/playtest/play/Seen.h"

namespace playtest {

/// A point of the screen, or something on it.
struct Spot {
    Spot(Vec2 point) : point(point) {}
    Spot(float x, float y) : point(x, y) {}
    Spot(Seen thing) : thing(thing), isThing(true) {}

    /// Where to aim at it: a thing's pivot.
    Vec2 Position() const { return isThing ? thing.Position() : point; }
    /// Where to press on it. Throws when a thing cannot be reached.
    Vec2 Grip() const;

private:
    Vec2 point;
    Seen thing;
    bool isThing = false;
};

/// Sends pointer input as a hand would: at a human pace and a few pixels off.
class Finger {
public:
    explicit Finger(int pointer, std::uint64_t seed = 0) : pointer(pointer), tremor(seed) {}

    Routine Press(Spot spot);
    /// Follows a target that moves. Without `seconds` it takes as long as a hand would.
    Routine MoveTo(Spot target, float seconds = 0);
    Routine MoveBy(Vec2 offset, float seconds = 0) { return MoveTo(position + offset, seconds); }
    /// One frame's motion towards a point, for steering.
    Routine Steer(Vec2 target, float pixelsPerSecond = 2500);
    Routine Release();

    Routine Tap(Spot spot) { return Hold(spot, tapSeconds); }
    Routine Hold(Spot spot, float seconds);
    /// Presses, moves the finger to the target, rests and lets go.
    Routine Drag(Spot from, Spot to, float seconds = 0);
    /// Lets go at full speed.
    Routine Swipe(Spot from, Vec2 offset, float seconds = 0.15f);
    /// One stroke through all the points.
    Routine Trace(std::vector<Vec2> points, float pixelsPerSecond = 2500);
    /// Picks a thing up, brings its pivot to the target and lets go.
    Routine Carry(Seen thing, Spot to);
    /// The middle part of Carry, for a thing that is already held.
    Routine Bring(Seen thing, Spot to);

    bool IsDown() const { return isDown; }
    Vec2 Position() const { return position; }

private:
    static constexpr float tapSeconds = 0.06f;

    Routine Slide(Spot target, Vec2 offset, float seconds, bool eases);
    void Put(Vec2 point);
    Vec2 Tremor();

    int pointer;
    Generator tremor;
    Vec2 position;
    bool isDown = false;
};

} // namespace playtest
