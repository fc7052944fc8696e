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

/// Enough to take the knife from wherever it is to the board, or to the top. Where it goes, it goes by the way the
/// finger has come since its press.
constexpr float stroke = 1500;

/// Lifts the knife to the top and lets it go there.
Routine Lift(const Seen& knife)
{
    co_await finger.Press(knife);
    co_await finger.MoveBy({0, stroke}, 0.3f);
    co_await finger.Release();
}

/// Pulls the knife down to the board.
Routine Chop(const Seen& knife)
{
    co_await finger.Press(knife);
    co_await finger.MoveBy({0, -stroke}, 0.3f);
}

} // namespace

PLAYTHROUGH(CutCucumberPage)
{
    co_await Seconds(0.5f);
    const Seen knife = page["knife"];
    // A drag beside the knife moves nothing, and neither does a tap on it: seen with the knife resting as it came,
    // since random play may leave it on its way up or down.
    if (IsUntouched()) {
        const int before = SlicesCut();
        co_await finger.Drag(Vec2(1250, 500), Vec2(1250, 1300), 0.4f);
        const Vec2 rest = knife.Position();
        co_await finger.Tap(knife);
        co_await finger.Hold(knife, 0.3f);
        Expect(Distance(knife.Position(), rest) < 2, "the knife where it rested");
        Expect(SlicesCut() == before, "nothing cut yet");
        ExpectNotWon();
    } else {
        co_await WaitUntilStill(knife);
    }
    const int before = SlicesCut();

    // A cut, let go at the bottom; then a lift too small to clear the cucumber, and down again, cuts nothing more.
    co_await Lift(knife);
    co_await Chop(knife);
    co_await finger.Release();
    const int cut = SlicesCut();
    Expect(cut > before || IsWon(), "a slice cut by a full stroke");
    co_await finger.Press(knife);
    co_await finger.MoveBy({0, 120}, 0.15f);
    co_await finger.MoveBy({0, -120}, 0.15f);
    co_await finger.Release();
    Expect(SlicesCut() == cut || IsWon(), "nothing more cut by a stroke too short to clear the cucumber");

    // Then up and down again, as often as it takes, with the finger kept on the knife as it comes back up.
    for (int cut = 0; cut < 40 && !IsWon(); ++cut) {
        co_await Lift(knife);
        co_await Chop(knife);
        co_await finger.MoveBy({0, stroke / 2}, 0.25f);
        co_await finger.Release();
        co_await Seconds(0.1f);
    }
}
