#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

struct Pair {
    const char* plug;
    const char* socket;
};
/// Yellow comes last, for it is taken out of its socket on the way.
constexpr Pair pairs[] = {
    {"OrangePlug", "socket2"}, {"GreenPlug", "socket3"}, {"BluePlug", "socket4"}, {"YellowPlug", "socket1"}};

/// A seated plug's foot rests half a world unit below its socket's middle.
Vec2 Seat(const Seen& socket)
{
    return socket.Position() - Vec2(0, 50);
}

bool IsIn(const Seen& plug, const Seen& socket)
{
    return Distance(plug.Position(), Seat(socket)) < 8;
}

bool IsTaken(const Seen& socket)
{
    for (const Pair& pair : pairs)
        if (IsIn(page[pair.plug], socket))
            return true;
    return false;
}

bool IsSeated(const Seen& plug)
{
    for (const Pair& pair : pairs)
        if (IsIn(plug, page[pair.socket]))
            return true;
    return false;
}

/// A plug that lies under another can be taken only once the one above is moved off it, to a place of its own.
Routine Uncover(const Seen& plug)
{
    if (plug.Grip())
        co_return;
    int index = 0;
    for (const Pair& pair : pairs) {
        const Seen other = page[pair.plug];
        const Vec2 park{260.f + 300 * index++, 1250};
        if (other == plug || IsSeated(other) || !other.Grip() || !other.Bounds().Overlaps(plug.Bounds()))
            continue;
        co_await finger.Carry(other, park);
        co_await Seconds(0.3f);
    }
}

} // namespace

PLAYTHROUGH(MultiPlugPage)
{
    // The yellow plug pushed into a socket ringed in another colour: it is kicked out again after a second.
    const Seen yellow = page["YellowPlug"];
    for (const char* wrong : {"socket2", "socket3", "socket4"}) {
        const Seen socket = page[wrong];
        if (IsTaken(socket) || IsIn(yellow, socket))
            continue;
        co_await Uncover(yellow);
        co_await WaitForGrip(yellow);
        co_await finger.Carry(yellow, socket.Position());
        co_await Seconds(0.3f);
        ExpectNotWon();
        co_await Seconds(1.5f);
        Expect(!IsIn(yellow, socket), "a plug in a wrong socket to pop out");
        break;
    }

    // Into its own socket and snatched out again at once, within a physics step: it is out, and its socket is
    // free, so that the level is not won until it is back.
    const Seen home = page["socket1"];
    if (!IsTaken(home)) {
        co_await Uncover(yellow);
        co_await WaitForGrip(yellow);
        co_await finger.Carry(yellow, home.Position());
        co_await Seconds(0.4f);
        Expect(IsIn(yellow, home), "the yellow plug to go into its socket");
        co_await finger.Press(yellow);
        co_await finger.MoveBy({0, 600}, 0.01f);
        co_await Seconds(0.2f);
        co_await finger.Release();
        co_await Seconds(0.4f);
        Expect(!IsIn(yellow, home) && yellow.Scale().x < 1.01f, "a plug snatched out to be out and let go");
    }

    // Then each plug into the socket of its colour; one that finds its socket taken by a wrong plug waits for
    // that one to be kicked out.
    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (const Pair& pair : pairs) {
            const Seen plug = page[pair.plug];
            const Seen socket = page[pair.socket];
            if (IsWon() || IsIn(plug, socket))
                continue;
            if (plug == yellow)
                ExpectNotWon();
            if (IsTaken(socket)) {
                co_await Seconds(1.5f);
                continue;
            }
            co_await Uncover(plug);
            co_await WaitForGrip(plug);
            co_await finger.Carry(plug, socket.Position());
            co_await Seconds(0.4f);
        }
}
