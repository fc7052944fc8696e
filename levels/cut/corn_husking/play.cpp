#include <algorithm>
#include <vector>

#include "tools/playtest/play/Circling.h"
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The husk leaves still on the ear, upright.
std::vector<Seen> StandingHusks(Vec2 base)
{
    std::vector<Seen> standing;
    for (const Seen& husk : page.Children("husk"))
        if (Distance(husk.Position(), base) < 1 && std::abs(husk.Angle()) < 1)
            standing.push_back(husk);
    return standing;
}

/// Where the finger takes a husk: low on it, so that the swing stays on the screen, and clear of the husk over or
/// beside it.
Vec2 HuskGrip(const Seen& husk)
{
    const std::string name = husk.Name();
    const Vec2 left = name.ends_with('1') ? Vec2(-150, 400) : Vec2(-90, 420);
    return husk.Position() + (name.find('L') != std::string::npos ? left : Vec2(-left.x, left.y));
}

/// The kernels still in the cob: those that keep still.
Routine KernelsInCob(std::vector<Seen>& still)
{
    const std::vector<Seen> kernels = page.Children("kernel");
    std::vector<Vec2> before;
    for (const Seen& kernel : kernels)
        before.push_back(kernel.Position());
    co_await Seconds(0.1f);
    still.clear();
    for (std::size_t i = 0; i < kernels.size(); ++i)
        if (kernels[i] && Distance(kernels[i].Position(), before[i]) < 0.5f && std::abs(kernels[i].Angle()) < 1)
            still.push_back(kernels[i]);
}

} // namespace

PLAYTHROUGH(CornHaskingPage)
{
    const Vec2 base = page["stem"].Position();
    // A left-hand husk swung the wrong way, round behind its base, does not bend and stays on.
    for (const Seen& husk : StandingHusks(base)) {
        if (husk.Name() != "huskL1")
            continue;
        co_await Circle(finger, husk.Position(), HuskGrip(husk), -210);
        co_await Seconds(0.5f);
        ExpectNotWon();
        Expect(husk && Distance(husk.Position(), base) < 1 && std::abs(husk.Angle()) < 1,
               "a husk swung the wrong way round stays on");
    }
    // The husks come off outward, the outer ones first.
    for (int turn = 0; turn < 12; ++turn) {
        std::vector<Seen> standing = StandingHusks(base);
        if (standing.empty())
            break;
        const Seen husk = standing.back();
        const bool isLeft = husk.Name().find('L') != std::string::npos;
        co_await Circle(finger, husk.Position(), HuskGrip(husk), isLeft ? 140 : -140);
        co_await Seconds(0.6f);
    }
    co_await Seconds(0.5f);
    // A kernel pulled only a little settles back; pulled far, it pops out and is dropped aside.
    for (int pull = 0; pull < 100 && !IsWon(); ++pull) {
        std::vector<Seen> inCob;
        co_await KernelsInCob(inCob);
        if (inCob.empty())
            continue;
        // The lowest first, so that those dropped fall clear of the rest.
        const Seen kernel = *std::ranges::min_element(inCob, {}, [](const Seen& seen) { return seen.Position().y; });
        const Vec2 from = kernel.Position();
        const Vec2 away{from.x < 720 ? -200.f : 200.f, -300};
        co_await finger.Press(from);
        co_await finger.MoveBy(away * 0.5f, 0.15f);
        co_await finger.MoveBy(away * 0.7f, 0.15f);
        co_await finger.Release();
    }
}
