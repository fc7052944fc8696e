#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::vector<Seen> Portraits()
{
    return page.Children("Picture");
}

bool IsChained(const Seen& portrait)
{
    return portrait["OK"].IsShown();
}

int ChainedCount()
{
    const std::vector<Seen> all = Portraits();
    return static_cast<int>(std::count_if(all.begin(), all.end(), IsChained));
}

/// The portrait that a baby peeks at: the one most nearly along its gaze, the nearest of those.
Seen LookedAt(const Seen& portrait)
{
    const Seen head = portrait["head"];
    const Vec2 gaze = (head["pupilL"].Position() + head["pupilR"].Position()) / 2.f - head["eyes"].Position();
    Expect(glm::length(gaze) > 4, "the pupils look somewhere");
    Seen best;
    float bestAlong = -2, bestDistance = 0;
    for (const Seen& other : Portraits()) {
        if (other == portrait)
            continue;
        const Vec2 way = other.Position() - portrait.Position();
        const float along = glm::dot(glm::normalize(way), glm::normalize(gaze));
        const float distance = glm::length(way);
        if (along > bestAlong + 0.01f || (along > bestAlong - 0.01f && distance < bestDistance)) {
            best = other;
            bestAlong = along;
            bestDistance = distance;
        }
    }
    return best;
}

/// An unchained portrait other than `avoid`.
Seen Unchained(const Seen& avoid, int skip = 0)
{
    for (const Seen& portrait : Portraits())
        if (!IsChained(portrait) && portrait != avoid && skip-- <= 0)
            return portrait;
    Expect(false, "an unchained portrait");
    return {};
}

/// Whatever chain earlier taps left: a tap that does not follow the last gaze clears it.
Routine ClearChain()
{
    Seen last;
    for (int tries = 0; ChainedCount() > 0 && tries < 6; ++tries) {
        const Seen wrong = Unchained(last ? LookedAt(last) : Seen());
        co_await finger.Tap(wrong);
        co_await Seconds(0.4f);
        last = wrong;
    }
    Expect(ChainedCount() == 0, "the wall starts unchained");
}

} // namespace

PLAYTHROUGH(ClickEyePage)
{
    co_await Seconds(0.6f);
    co_await ClearChain();

    // Three babies in a row, then one that nobody was looking at: the whole chain comes undone.
    Seen current = Unchained({}, 5);
    co_await finger.Tap(current);
    for (int i = 0; i < 2; ++i) {
        co_await Seconds(0.45f);
        current = LookedAt(current);
        co_await finger.Tap(current);
    }
    co_await Seconds(0.45f);
    Expect(ChainedCount() == 3, "three portraits chained");
    co_await finger.Tap(current);
    co_await Seconds(0.4f);
    Expect(ChainedCount() == 3, "a chained portrait taps again for nothing");
    const Seen wrong = Unchained(LookedAt(current), 2);
    co_await finger.Tap(wrong);
    co_await Seconds(0.6f);
    ExpectNotWon();
    Expect(ChainedCount() == 0, "a wrong portrait clears every mark");

    // Now all twenty, each where the last one looks.
    current = Unchained({}, 11);
    co_await finger.Tap(current);
    for (int i = 1; i < 20; ++i) {
        co_await Seconds(0.4f);
        current = LookedAt(current);
        Expect(!IsChained(current), "the gaze leads to a new portrait");
        co_await finger.Tap(current);
    }
    co_await Seconds(2.5f);
}
