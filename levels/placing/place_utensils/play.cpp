#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Takes the utensil up and brings its cord's loop onto the hook. One knocked flying by another comes back within
/// reach first.
Routine Hang(Seen utensil, Seen hook)
{
    co_await WaitForGrip(utensil);
    co_await finger.Press(utensil);
    co_await Seconds(0.1f);
    co_await finger.Bring(utensil["Offset"], hook);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

/// Takes the utensil down and lets it fall onto the counter, below its hook.
Routine TakeDown(Seen utensil, Seen hook)
{
    co_await finger.Press(utensil);
    co_await Seconds(0.1f);
    co_await finger.MoveTo(hook.Position() - Vec2(0, page["kitchen"].Bounds().Size().y * 0.3f));
    co_await finger.Release();
    co_await Seconds(1);
}

std::string Wanted(std::size_t i)
{
    return "Item0" + std::to_string(i + 1);
}

} // namespace

PLAYTHROUGH(PlaceUtensilsPage)
{
    const std::vector<Seen> hooks = page["Place"].Children();

    // The turner on the first hook, where the ladle belongs: it hangs there, and the row is not right.
    if (hooks[0].Name().find('_') == std::string::npos) {
        co_await Hang(page["Item02"], hooks[0]);
        Expect(hooks[0].Name() == "Pick_Item02", "a free hook to take any utensil");
        ExpectNotWon();
        // Lifted again, it leaves the hook free.
        co_await finger.Press(page["Item02"]);
        co_await Seconds(0.1f);
        Expect(hooks[0].Name().find('_') == std::string::npos, "a lifted utensil to free its hook");
        co_await finger.Bring(page["Item02"]["Offset"], hooks[1]);
        co_await finger.Release();
        co_await Seconds(0.4f);
    }

    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (std::size_t i = 0; i < hooks.size() && !IsWon(); ++i) {
            const std::string held = hooks[i].Name();
            if (held == "Pick_" + Wanted(i))
                continue;
            if (held.starts_with("Pick_"))
                co_await TakeDown(page[held.substr(5)], hooks[i]);
            co_await Hang(page[Wanted(i)], hooks[i]);
        }
}
