#include <optional>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The close button of the window on top: the last one opened whose button no other window covers.
std::optional<Vec2> TopClose()
{
    std::vector<Seen> windows = page.Children("popup");
    if (const Seen diary = page.Find("form"); diary && diary.IsShown())
        windows.insert(windows.begin(), diary);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if (const std::optional<Vec2> grip = (*window)["close"].Grip())
            return grip;
    return std::nullopt;
}

} // namespace

PLAYTHROUGH(UIWindowsPage)
{
    co_await Seconds(2.2f);
    // Pressing a pop-up's own big button only keeps it there.
    if (const std::vector<Seen> shown = page.Children("popup"); !shown.empty()) {
        const Seen top = shown.back();
        const size_t before = shown.size();
        co_await finger.Tap(top["claim"].Centre());
        co_await Seconds(0.4f);
        ExpectNotWon();
        Expect(page.Children("popup").size() == before, "the pop-up still open");
    }

    for (int closes = 0; closes < 30 && !IsWon(); ++closes) {
        const std::optional<Vec2> close = TopClose();
        Expect(close.has_value(), "a close button within reach");
        co_await finger.Tap(*close);
        co_await Seconds(0.25f);
    }
}
