#include <string>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Waits until the clippers keep still, as they do once home.
Routine WhileMoving(Seen clippers)
{
    for (int wait = 0; wait < 40; ++wait) {
        const Vec2 before = clippers.Position();
        co_await Seconds(0.1f);
        if (Distance(before, clippers.Position()) < 0.5f)
            break;
    }
}

/// The nail whose cut is marked, if any.
Seen Marked()
{
    for (int number = 1; number <= 3; ++number)
        if (const Seen mark = page.Find("hand/nail" + std::to_string(number) + "/mark"); mark.IsShown())
            return page["hand/nail" + std::to_string(number)];
    return Seen();
}

} // namespace

PLAYTHROUGH(UICutNailPage)
{
    const Seen clippers = page["nailclippers"];
    co_await WhileMoving(clippers);

    // Let go on a nail that is not marked: nothing happens, and the clippers stay there.
    Seen marked = Marked();
    Expect(static_cast<bool>(marked), "a nail is marked");
    for (int number = 1; number <= 3; ++number) {
        const Seen other = page["hand/nail" + std::to_string(number)];
        if (other == marked)
            continue;
        co_await finger.Carry(clippers, other.Centre());
        co_await Seconds(0.6f);
        Expect(Distance(clippers.Position(), other.Centre()) < 30, "the clippers stay on a nail that is not next");
        break;
    }
    ExpectNotWon();

    for (int cut = 0; cut < 6 && !IsWon(); ++cut) {
        marked = Marked();
        if (!marked)
            break;
        co_await finger.Carry(clippers, marked.Centre());
        co_await Seconds(0.3f);
        co_await WhileMoving(clippers);
    }
}
