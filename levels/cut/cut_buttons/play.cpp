#include <algorithm>
#include <map>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The buttons that are still sewn on: those that keep still.
Routine StillButtons(std::vector<Seen>& still)
{
    std::map<std::string, Vec2> before;
    for (const Seen& button : page.Children("Button"))
        before[button.Name()] = button.Position();
    co_await Seconds(0.1f);
    still.clear();
    for (const Seen& button : page.Children("Button"))
        if (before.contains(button.Name()) && Distance(before[button.Name()], button.Position()) < 0.5f)
            still.push_back(button);
}

/// Of eight ways, the one in which no button lies near ahead.
Vec2 ClearWay(Vec2 from, const std::vector<Seen>& buttons)
{
    Vec2 best{0, -1};
    float clearest = 0;
    for (int way = 0; way < 8; ++way) {
        const Vec2 heading = Direction(45.f * way);
        float clear = 1e9f;
        for (const Seen& button : buttons) {
            const Vec2 towards = button.Position() - from;
            if (std::abs(SignedAngle(heading, towards)) < 60)
                clear = std::min(clear, Length(towards));
        }
        if (clear > clearest) {
            clearest = clear;
            best = heading;
        }
    }
    return best;
}

} // namespace

PLAYTHROUGH(CutButtonsPage)
{
    const Seen scissors = page["Scissors"];
    std::vector<Seen> still;
    co_await StillButtons(still);
    Expect(!still.empty(), "a button is left to snip");

    // Dragged a little way and let go at once, the scissors stop short, and every button stays on.
    const std::size_t sewnOn = still.size();
    co_await finger.Press(scissors);
    co_await finger.MoveBy(ClearWay(scissors.Position(), still) * 150.f, 0.15f);
    co_await finger.Release();
    co_await Seconds(0.5f);
    ExpectNotWon();
    co_await StillButtons(still);
    Expect(still.size() == sewnOn, "no button is snipped");

    // Held, they go for one button after another, the nearest first.
    co_await finger.Press(scissors);
    const Vec2 fromFingerToScissors = scissors.Position() - finger.Position();
    for (int turn = 0; turn < 40 && !IsWon(); ++turn) {
        co_await StillButtons(still);
        if (still.empty())
            break;
        const Vec2 at = scissors.Position();
        const auto nearest =
            std::ranges::min_element(still, {}, [&](const Seen& button) { return Distance(button.Position(), at); });
        const Seen button = *nearest;
        const Vec2 aim = button.Position();
        // Come at it from a little way off, so that the blades face it when they arrive.
        if (Distance(aim, at) < 260) {
            co_await finger.MoveTo(aim - fromFingerToScissors + Normalized(at - aim) * 420.f, 0.4f);
            co_await Seconds(0.5f);
        }
        co_await finger.MoveTo(aim - fromFingerToScissors, 0.6f);
        for (int wait = 0; wait < 12 && button.IsShown() && Distance(button.Position(), aim) < 0.5f; ++wait)
            co_await Seconds(0.1f);
    }
    co_await finger.Release();
}
