#include <cmath>
#include <functional>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The rays and the smile were painted turned back by this much: they stand upright at this angle.
constexpr float uprightAngle = 108;
/// A knob nearer than this to its place, in pixels of error, is taken for home.
constexpr float home = 0.5f;

/// How far a slider's pieces stand from home: pixels for the sliding ones, degrees for the turning ones.
using Error = std::function<float()>;

/// Drags a knob along its track by dx pixels.
Routine Slide(const Seen& knob, float dx)
{
    const Vec2 from = knob.Position();
    co_await finger.Drag(from, from + Vec2(dx, 0), 0.4f);
    co_await Seconds(0.25f);
}

/// Where along its track a drag of dx would leave the knob: a turning slider goes a whole turn round if the plain
/// way runs off the end.
float Within(const Seen& knob, float dx, float turn)
{
    const Rect track = knob.Parent().Bounds();
    const float x = knob.Position().x;
    for (const float candidate : {dx, dx - turn, dx + turn})
        if (x + candidate > track.min.x && x + candidate < track.max.x)
            return candidate;
    return dx;
}

/// Learns how the slider's pieces answer its knob from a short push toward the middle of the track, then brings
/// them home; with overshoot, it first lets go a little past home.
Routine Home(const Seen& knob, const Error& error, bool turns, float overshoot)
{
    const Rect track = knob.Parent().Bounds();
    const float probe = knob.Position().x < track.Centre().x ? 140.f : -140.f;
    const float before = error();
    co_await Slide(knob, probe);
    float after = error();
    if (turns)
        after = before + DeltaAngle(before, after);
    const float gain = (after - before) / probe;
    if (std::abs(gain) < 1e-3f)
        co_return;
    const float turn = turns ? 360 / gain : 0;
    if (overshoot != 0 && !IsWon() && std::abs(error()) > home) {
        co_await Slide(knob, Within(knob, -error() / gain + overshoot, turn));
        ExpectNotWon();
    }
    for (int tries = 0; tries < 5 && std::abs(error()) > home; ++tries)
        co_await Slide(knob, Within(knob, -error() / gain, turn));
}

} // namespace

PLAYTHROUGH(RotateSunPage)
{
    const Seen centre = page["Piece04"];
    const Seen face = page["Piece01"], halo = page["Piece02"], smile = page["Piece05"];
    const Error faceError = [=] { return face.Position().y - centre.Position().y; };
    const Error haloError = [=] { return halo.Bounds().max.x - centre.Position().x; };
    const Error smileError = [=] { return DeltaAngle(uprightAngle, smile.Angle()); };

    // The face is first let go a little below its place, where it does not catch; then each slider is brought home.
    co_await Home(page["Slider01/Handle"], faceError, false, 90);
    co_await Home(page["Slider02/Handle"], haloError, false, 0);
    co_await Home(page["Slider03/Handle"], smileError, true, 0);
    // A knob already home from before may have been left unlocked by a press that never let go in place.
    for (const char* knob : {"Slider01/Handle", "Slider02/Handle", "Slider03/Handle"})
        if (!IsWon())
            co_await finger.Tap(page[knob]);
}
