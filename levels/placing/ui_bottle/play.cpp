#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::vector<Seen> Jars()
{
    std::vector<Seen> jars;
    for (const Seen& holder : page.Children("holder"))
        jars.push_back(holder["bottle"]);
    return jars;
}

/// How far a jar's label sits from the front of the jar, to the right.
float Askew(const Seen& jar)
{
    return jar["label"].Position().x - jar.Position().x;
}

bool IsSealed(const Seen& jar)
{
    return jar.Parent()["label"].IsShown();
}

/// A sideways stroke over the jar that slides its label by so much.
Routine Slide(const Seen& jar, float by)
{
    const Vec2 from = jar.Position() + Vec2(by > 0 ? -60 : 60, -40);
    co_await finger.Drag(from, from + Vec2(by, 0), 0.5f);
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(UIBottlePage)
{
    co_await Seconds(0.5f);
    // A label brought near the front, but not near enough, stays askew and the jar is not sealed.
    for (const Seen& jar : Jars()) {
        if (IsSealed(jar))
            continue;
        co_await Slide(jar, 90 - Askew(jar));
        ExpectNotWon();
        Expect(!IsSealed(jar), "a label let go ninety units off the front is not straight");
        break;
    }

    // Every jar let go with its label at the front, the sealed ones too, so that each has been let go once.
    for (int round = 0; round < 3 && !IsWon(); ++round) {
        for (const Seen& jar : Jars())
            co_await Slide(jar, IsSealed(jar) ? 0.f : -Askew(jar));
        co_await Seconds(1.2f);
    }
}
