#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int cuts = 9;
/// Where a stroke turns, on either side of the screen's middle, and how long it takes.
constexpr float strokeLeft = 330;
constexpr float strokeRight = 1110;
constexpr float strokeSeconds = 0.16f;
/// Within this, in pixels, a slice is about to snap straight.
constexpr float nearlyStraight = 12;

int SlicesInLog()
{
    return int(page["wood"].Children().size());
}

/// Saws until the log has lost a slice, or for `strokes` strokes.
Routine Saw(int strokes)
{
    const int before = SlicesInLog();
    for (int stroke = 0; stroke < strokes && SlicesInLog() == before; ++stroke)
        co_await finger.MoveTo(Vec2(stroke % 2 == 0 ? strokeLeft : strokeRight, finger.Position().y), strokeSeconds);
}

/// The cut-off slices, lowest first.
std::vector<Seen> Stack()
{
    std::vector<Seen> slices;
    for (int number = 2; number <= cuts + 1; ++number)
        for (const Seen& slice : page.Descendants(std::to_string(number)))
            if (slice.Name() == std::to_string(number))
                slices.push_back(slice);
    std::ranges::sort(slices, {}, [](const Seen& slice) { return slice.Position().y; });
    return slices;
}

/// How far a slice stands to the right of the one it lies on, in pixels.
float Offset(const Seen& slice)
{
    return slice.Position().x - slice.Parent().Position().x;
}

/// Swipes a slice sideways by about so many pixels, from its middle.
Routine Nudge(const Seen& slice, float pixels)
{
    const Vec2 from = slice.Position();
    co_await finger.Drag(from, from + Vec2(pixels, 0), 0.3f);
    co_await Seconds(0.25f);
}

} // namespace

PLAYTHROUGH(SawWoodPage)
{
    co_await Seconds(0.5f);
    const auto isSawing = [] { return static_cast<bool>(page.Find("锯子")); };
    // After random play the saw may already be part way into the log, so the mistake is made on a log as it came.
    if (IsUntouched() && isSawing() && SlicesInLog() == cuts + 1) {
        // The first stroke is let go half way, and a finger held still saws nothing.
        co_await finger.Press(Vec2(720, 1300));
        co_await finger.MoveTo(Vec2(strokeRight, 1300), 0.2f);
        co_await finger.Release();
        co_await finger.Hold(Vec2(720, 1300), 0.5f);
        Expect(SlicesInLog() == cuts + 1, "no slice to be cut yet");
    }

    // Saw the first cuts with a finger that stays down across them, as the saw goes back and the log comes on.
    if (isSawing() && SlicesInLog() > 6) {
        co_await finger.Press(Vec2(720, 1300));
        while (isSawing() && SlicesInLog() > 6) {
            co_await Saw(200);
            co_await Saw(10);
        }
        co_await finger.Release();
    }
    // The rest stroke by stroke, letting go after each cut.
    while (isSawing() && SlicesInLog() > 1) {
        co_await Seconds(0.8f);
        co_await finger.Press(Vec2(720, 1300));
        co_await Saw(200);
        co_await finger.Release();
    }
    // The last piece drops by itself, and the camera turns to the stack.
    while (isSawing())
        co_await NextFrame();
    co_await Seconds(3.5f);

    // Pushing the second slice further off is a mistake.
    std::vector<Seen> stack = Stack();
    Expect(stack.size() == cuts, "nine slices in the stack");
    const float off = Offset(stack.front());
    co_await Nudge(stack.front(), off >= 0 ? 120 : -120);
    ExpectNotWon();

    // Then each slice in turn, from the bottom, is swiped back over the one below it.
    for (int pass = 0; pass < 40 && !IsWon(); ++pass) {
        stack = Stack();
        for (const Seen& slice : stack) {
            const float offset = Offset(slice);
            if (std::abs(offset) > nearlyStraight) {
                co_await Nudge(slice, -offset * 0.8f);
                break;
            }
        }
        co_await Seconds(0.2f);
    }
}
