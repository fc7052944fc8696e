#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsPopped(const Seen& kernel)
{
    return kernel.PictureName().find("open") != std::string::npos;
}

} // namespace

PLAYTHROUGH(UIPopcornPage)
{
    const std::vector<Seen> kernels = page["box/itemArea"].Children();
    constexpr std::size_t rowLength = 6;

    // The kernel painted on the cart's front pops and closes again, but it counts for nothing.
    const Seen toy = page["toy/corn"];
    const std::string toyBefore = toy.PictureName();
    co_await finger.Tap(page["toy"]);
    co_await Seconds(0.4f);
    Expect(toy.PictureName() != toyBefore, "the toy kernel to change at a press");
    ExpectNotWon();

    // A tap pops a kernel, which drops into the heap; a second tap where it was does nothing.
    for (const Seen& kernel : kernels)
        if (!IsPopped(kernel)) {
            const Vec2 where = kernel.Position();
            co_await finger.Tap(kernel);
            co_await Seconds(0.2f);
            Expect(IsPopped(kernel), "a tapped kernel to pop");
            co_await Seconds(0.6f);
            co_await finger.Tap(where);
            co_await Seconds(0.2f);
            break;
        }
    ExpectNotWon();

    // A finger held down and swept along each row pops the kernels it crosses.
    for (std::size_t start = 0; start < kernels.size() && !IsWon(); start += rowLength) {
        const std::size_t end = std::min(kernels.size(), start + rowLength) - 1;
        std::vector<Vec2> sweep;
        for (std::size_t i = start; i <= end; ++i)
            if (!IsPopped(kernels[i]))
                sweep.push_back(kernels[i].Position());
        if (sweep.size() < 2)
            continue;
        co_await finger.Trace(sweep, 1400);
        co_await Seconds(0.2f);
    }

    // Whatever the sweeps missed, one by one.
    for (const Seen& kernel : kernels)
        if (!IsWon() && !IsPopped(kernel)) {
            co_await finger.Tap(kernel);
            co_await Seconds(0.2f);
        }
    co_await Seconds(0.5f);
}
