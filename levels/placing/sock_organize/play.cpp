#include <fmt/format.h>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr int clips = 4;

/// The sock on a hanger's peg (1 or 2), if it holds one.
std::optional<Seen> SockOn(int clip, int peg)
{
    const std::vector<Seen> socks = page[fmt::format("Clip{}/Clip0{}/Sock", clip, peg)].Children("Sock");
    if (socks.size() != 1)
        return std::nullopt;
    return socks.front();
}

/// Pulls the sock down by its toe until it comes off, and lets it go over a point.
Routine PullOnto(Seen sock, Vec2 to)
{
    const Rect box = sock.Bounds();
    co_await finger.Press(Vec2(box.Centre().x, box.min.y + (box.max.y - box.min.y) * 0.2f));
    co_await finger.MoveBy(Vec2(0, -260), 0.3f);
    co_await Seconds(0.35f);
    co_await finger.MoveTo(to, 0.4f);
    co_await Seconds(0.1f);
    co_await finger.Release();
    co_await Seconds(0.5f);
}

} // namespace

PLAYTHROUGH(SockOrganizePage)
{
    // A sock pulled off and let go on the grass goes back to its own peg.
    if (const std::optional<Seen> sock = SockOn(1, 1)) {
        const std::string name = sock->Name();
        const Vec2 hung = sock->Bounds().Centre();
        const Rect yard = page["yard"].Bounds();
        const Vec2 grass(yard.Centre().x, yard.min.y + (yard.max.y - yard.min.y) * 0.28f);
        co_await finger.Press(
            Vec2(hung.x, sock->Bounds().min.y + (sock->Bounds().max.y - sock->Bounds().min.y) * 0.2f));
        co_await finger.MoveBy(Vec2(0, -260), 0.3f);
        co_await Seconds(0.35f);
        co_await finger.MoveTo(grass, 0.4f);
        Expect(Length(sock->Bounds().Centre() - hung) > 300, "a sock pulled far enough to come off its peg");
        co_await finger.Release();
        co_await Seconds(0.5f);
        const std::optional<Seen> back = SockOn(1, 1);
        Expect(back && back->Name() == name && Length(back->Bounds().Centre() - hung) < 10,
               "a sock dropped on no sock to hang on its own peg again");
        ExpectNotWon();
    }

    // Hanger by hanger: the partner of the first sock is brought to the second peg.
    constexpr int mostSwaps = 12;
    int swaps = 0;
    for (int clip = 1; clip <= clips && !IsWon(); ++clip) {
        const std::optional<Seen> first = SockOn(clip, 1), second = SockOn(clip, 2);
        Expect(first && second, "every peg to hold a sock");
        if (first->Name() == second->Name())
            continue;
        std::optional<Seen> partner;
        for (int other = clip + 1; other <= clips && !partner; ++other)
            for (int peg = 1; peg <= 2 && !partner; ++peg)
                if (const std::optional<Seen> sock = SockOn(other, peg); sock && sock->Name() == first->Name())
                    partner = sock;
        Expect(partner.has_value(), "the partner to hang on a later hanger");
        Expect(++swaps < mostSwaps, "the socks to be paired");
        co_await PullOnto(*partner, second->Bounds().Centre());
    }
    co_await Seconds(0.5f);
    Expect(IsWon(), "every hanger to hold a pair");
}
