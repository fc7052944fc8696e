/*
 * Plays a hand on a touch screen by sending press, move and release events, with a small tremor.
 * The gestures are routines built from Press, Slide and Release, and they share the finger's
 * position and whether it is down. Moves go through Put, which keeps the finger on the screen.
 */
#include "tools/playtest/play/Finger.h"

#include "engine/core/Ease.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace playtest {
namespace {

constexpr float tremorPixels = 5;
constexpr float restSeconds = 0.1f;

float SecondsFor(float distance)
{
    return 0.15f + distance / 3000;
}

} // namespace

Vec2 Spot::Grip() const
{
    // A thing is asked for its grip at this moment, so one that is covered now throws, even if it
    // could be reached earlier.
    const std::optional<Vec2> grip = isThing ? thing.Grip() : point;
    return grip ? *grip : throw std::runtime_error("no finger can reach " + thing.Described());
}

Vec2 Finger::Tremor()
{
    return tremor.InUnitCircle() * tremorPixels;
}

void Finger::Put(Vec2 point)
{
    // A target 50 pixels left of the screen puts the finger at x = 0.
    position = Rect{{}, Screen::size}.Nearest(point);
    Input::Send(InputEvent::Move(position, pointer));
}

Routine Finger::Press(Spot spot)
{
    if (std::exchange(isDown, true))
        throw std::logic_error("the finger is down already");
    position = spot.Grip() + Tremor();
    Input::Send(InputEvent::Press(position, pointer));
    co_await Frames(2);
}

Routine Finger::Release()
{
    // Releasing twice sends one event, so a clean-up may call this without asking.
    if (std::exchange(isDown, false))
        Input::Send(InputEvent::Release(position, pointer));
    co_await RealSeconds(tapSeconds);
}

Routine Finger::Slide(Spot target, Vec2 offset, float seconds, bool eases)
{
    const Vec2 from = position;
    // At least one frame, so that a slide of no length in time still arrives.
    const int frames = std::max<int>(1, std::lround(seconds * Time::framesPerSecond));
    for (int frame = 1; frame <= frames; ++frame) {
        // The target is read anew each frame, so the finger ends on a thing that moves meanwhile.
        Put(Mix(from, target.Position() + offset, Eased(eases ? Ease::InOutSine : Ease::Linear, 1.f * frame / frames)));
        co_await NextFrame();
    }
}

Routine Finger::MoveTo(Spot target, float seconds)
{
    // Without a time, the distance sets it: 600 pixels take 0.15 + 0.2 = 0.35 seconds.
    co_await Slide(target, Tremor(), seconds > 0 ? seconds : SecondsFor(Distance(position, target.Position())), true);
}

Routine Finger::Steer(Vec2 target, float pixelsPerSecond)
{
    Put(MoveTowards(position, target, pixelsPerSecond * Time::frameSeconds));
    co_await NextFrame();
}

Routine Finger::Hold(Spot spot, float seconds)
{
    co_await Press(spot);
    co_await RealSeconds(seconds);
    co_await Release();
}

Routine Finger::Drag(Spot from, Spot to, float seconds)
{
    co_await Press(from);
    co_await MoveTo(to, seconds);
    co_await RealSeconds(restSeconds);
    co_await Release();
}

Routine Finger::Swipe(Spot from, Vec2 offset, float seconds)
{
    co_await Press(from);
    // Unlike Drag, this neither slows down nor rests, so the finger is still moving when it lifts.
    co_await Slide(position, offset + Tremor(), seconds, false);
    co_await Release();
}

Routine Finger::Trace(std::vector<Vec2> points, float pixelsPerSecond)
{
    co_await Press(points.at(0));
    for (const Vec2& point : points)
        co_await Slide(point, Tremor(), Distance(position, point) / pixelsPerSecond, false);
    co_await Release();
}

Routine Finger::Bring(Seen thing, Spot to)
{
    // A thing may turn, lag or lead while it is held, so a hand looks and corrects.
    constexpr int corrections = 3;
    constexpr float nearEnough = 2 * tremorPixels;
    for (int move = 0; move <= corrections && thing; ++move) {
        const Vec2 way = to.Position() - thing.Position();
        // The first move is always made; up to three more follow while the thing is 10 pixels or
        // more away.
        if (move > 0 && Length(way) < nearEnough)
            break;
        co_await MoveBy(way);
        co_await RealSeconds(restSeconds);
    }
}

Routine Finger::Carry(Seen thing, Spot to)
{
    co_await Press(thing);
    co_await RealSeconds(restSeconds);
    co_await Bring(thing, to);
    co_await Release();
}

} // namespace playtest
