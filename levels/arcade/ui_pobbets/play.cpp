#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int holeCount = 10;

Seen Burrower(int index)
{
    return page["hole" + std::to_string(index + 1) + "/pobbet/spine_pobbet"];
}

bool IsKnockedOut(int index)
{
    return page["hole" + std::to_string(index + 1) + "/pobbet/spine_Death"].IsShown();
}

/// Whether the burrower is up or coming up, as the eye tells.
bool IsUp(int index)
{
    const std::string animation = Burrower(index).Animation();
    return !IsKnockedOut(index) && Burrower(index).IsShown() && (animation == "Out" || animation == "maochu");
}

Seen Burrow(int index)
{
    return page["hole" + std::to_string(index + 1) + "/pobbet"];
}

} // namespace

PLAYTHROUGH(UIPobbetsPage)
{
    // Striking an empty burrow does nothing: one in which nobody has shown for a moment.
    while (true) {
        std::vector<std::string> looks;
        for (int index = 0; index < holeCount; ++index)
            looks.push_back(Burrower(index).Animation());
        co_await Seconds(0.4f);
        int empty = -1;
        for (int index = 0; index < holeCount && empty < 0; ++index)
            if (!IsKnockedOut(index) && !IsUp(index) && Burrower(index).Animation() == looks[index])
                empty = index;
        if (empty >= 0) {
            co_await finger.Tap(Burrow(empty));
            break;
        }
    }
    co_await Seconds(0.3f);
    ExpectNotWon();

    // Then watch the garden and strike whoever shows, the nearest first.
    while (!IsWon()) {
        int target = -1;
        float nearest = 1e9f;
        for (int index = 0; index < holeCount; ++index) {
            const float distance = Distance(Burrow(index).Position(), finger.Position());
            if (IsUp(index) && distance < nearest) {
                nearest = distance;
                target = index;
            }
        }
        if (target < 0) {
            co_await NextFrame();
            continue;
        }
        co_await finger.MoveTo(Burrow(target));
        co_await finger.Tap(Burrow(target));
    }
}
