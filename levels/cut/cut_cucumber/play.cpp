#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The slices that have lost their mark, which is to say have been cut.
int SlicesCut()
{
    int count = 0;
    for (const Seen& slice : page["cucumber"].Children())
        count += !slice.Find("check");
    return count;
}

/// Enough to take the knife from wherever it is to the board, or to the top.
constexpr float stroke = 1500;

} // namespace

PLAYTHROUGH(CutCucumberPage)
{
    co_await Seconds(0.5f);
    const Seen knife = page["knife"];
    const int before = SlicesCut();
    // A drag beside the knife moves nothing, and neither does a tap on it.
    co_await finger.Drag(Vec2(200, 2400), Vec2(200, 1400), 0.4f);
    const Vec2 rest = knife.Position();
    co_await finger.Tap(knife);
    co_await finger.Hold(knife, 0.3f);
    Expect(Distance(knife.Position(), rest) < 2, "the knife where it rested");
    Expect(SlicesCut() == before, "nothing cut yet");
    ExpectNotWon();

    // A cut, let go at the bottom; then a lift too small to clear the cucumber, and down again, cuts nothing more.
    co_await finger.Press(knife);
    co_await finger.MoveBy({0, -stroke}, 0.4f);
    co_await finger.Release();
    co_await finger.Press(knife);
    co_await finger.MoveBy({0, 120}, 0.15f);
    co_await finger.MoveBy({0, -120}, 0.15f);
    co_await finger.Release();
    Expect(SlicesCut() == before + 1 || IsWon(), "one slice more after two strokes, the second too short");

    // Then up and down again, as often as it takes.
    for (int cut = 0; cut < 40 && !IsWon(); ++cut) {
        co_await finger.Press(knife);
        co_await finger.MoveBy({0, stroke}, 0.35f);
        co_await finger.MoveBy({0, -stroke}, 0.3f);
        co_await finger.Release();
        co_await Seconds(0.15f);
    }
}
