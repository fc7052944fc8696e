#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Waits while the bin on the screen is being emptied.
Routine AwaitEmptying()
{
    for (int waits = 0; waits < 40 && page["computer/ashbin/spine_ashbin"].IsShown(); ++waits)
        co_await Seconds(0.25f);
    co_await Seconds(0.3f);
}

/// Opens the bin's window, unless it is open.
Routine OpenBin()
{
    if (!page["computer/ashbin"].IsShown()) {
        co_await finger.Tap(page["computer/app/ashbin"]);
        co_await Seconds(0.8f);
    }
    co_await AwaitEmptying();
}

/// Ticks the files for which `wanted` says so, and unticks the others.
Routine Tick(std::function<bool(int)> wanted)
{
    const std::vector<Seen> files = page["computer/ashbin/files"].Children("file");
    for (int i = 0; i < std::ssize(files); ++i)
        if (files[i]["box/choose"].IsShown() != wanted(i)) {
            co_await finger.Tap(files[i]);
            co_await Seconds(0.2f);
        }
}

Routine Clear()
{
    co_await finger.Tap(page["computer/ashbin/btn_clear"]);
    co_await Seconds(0.5f);
    co_await AwaitEmptying();
}

} // namespace

PLAYTHROUGH(UIComputerPage)
{
    // With the bin's window out of the way, the photos icon only shakes.
    co_await AwaitEmptying();
    if (page["computer/ashbin"].IsShown()) {
        co_await finger.Tap(page["computer/ashbin/btn_close"]);
        co_await Seconds(0.3f);
    }
    co_await finger.Tap(page["computer/app/photos"]);
    co_await Seconds(0.8f);
    ExpectNotWon();

    // A clear with only the first file ticked takes that one and leaves the rest.
    co_await OpenBin();
    if (page["computer/ashbin/files"].Children("file").size() > 1) {
        co_await Tick([](int i) { return i == 0; });
        co_await Clear();
        ExpectNotWon();
        Expect(page["computer/ashbin/btn_clear"].IsShown(), "the bin to stay open with files left");
    }

    co_await OpenBin();
    co_await Tick([](int) { return true; });
    co_await finger.Tap(page["computer/ashbin/btn_clear"]);
    co_await Seconds(0.5f);
    for (int frames = 0; frames < 600 && page["computer/ashbin/spine_ashbin"].IsShown(); ++frames)
        co_await Seconds(1.f / 120);
    // An impatient tap on the bin while its window closes does not keep the emptied bin from winning.
    co_await Seconds(0.15f);
    co_await finger.Tap(page["computer/app/ashbin"]);
    co_await Seconds(1);
}
