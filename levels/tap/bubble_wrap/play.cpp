#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsPopped(const Seen& bubble)
{
    return bubble.PictureName() == "img_bubblepage_bomb";
}

} // namespace

PLAYTHROUGH(UIBubblePage)
{
    const std::vector<Seen> bubbles = page["parent"].Children();
    Expect(bubbles.size() == 72, "a sheet of 72 bubbles");
    constexpr int rowLength = 8;

    // The parcel is no bubble.
    co_await finger.Tap({720, 2520});
    co_await Seconds(0.3f);
    ExpectNotWon();

    // A bubble pops once; pressing it again does nothing more.
    const Seen first = bubbles.front();
    co_await finger.Tap(first);
    co_await Seconds(0.2f);
    Expect(IsPopped(first), "a tapped bubble to pop");
    co_await finger.Tap(first);
    co_await Seconds(0.2f);
    ExpectNotWon();

    // A finger held down and swept along each row pops every bubble it crosses.
    for (std::size_t row = 0; row * rowLength < bubbles.size(); ++row) {
        const std::size_t start = row * rowLength;
        const std::size_t end = std::min(bubbles.size(), start + rowLength) - 1;
        const Vec2 left = bubbles[start].Position() - Vec2(40, 0);
        const Vec2 right = bubbles[end].Position() + Vec2(40, 0);
        std::vector<Vec2> sweep{row % 2 == 0 ? left : right, row % 2 == 0 ? right : left};
        co_await finger.Trace(sweep, 1500);
        co_await Seconds(0.1f);
    }

    // Whatever the sweeps missed, one by one.
    for (const Seen& bubble : bubbles)
        if (!IsPopped(bubble)) {
            co_await finger.Tap(bubble);
            co_await Seconds(0.1f);
        }
    co_await Seconds(0.5f);
}
