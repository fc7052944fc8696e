#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

const char* const colours[] = {"Red", "Violet", "Teal", "Yellow"};
/// Where plugs run up and down, clear of the sockets and of the plugs that wait on the left.
constexpr float laneX = 700;
constexpr float parkX = 300;

Seen PlugOf(const std::string& colour)
{
    return page[colour + "_Plug"];
}

Seen SocketOf(const std::string& colour)
{
    return page[colour + "_Socket"];
}

/// The colour of the plug that sits in the socket, or nothing.
std::string Holder(const Seen& socket)
{
    for (const char* colour : colours)
        if (Distance(PlugOf(colour).Position(), socket.Position()) < 6)
            return colour;
    return {};
}

/// No plug sits in the socket or lies in front of its mouth, in the way of one pushed in.
bool IsClear(const Seen& socket)
{
    for (const char* colour : colours)
        if (Distance(PlugOf(colour).Position(), socket.Position()) < 250)
            return false;
    return true;
}

bool IsHome(const std::string& colour)
{
    return Holder(SocketOf(colour)) == colour;
}

/// Where a plug waits: on the left, level with its socket.
Vec2 Park(const std::string& colour)
{
    return {parkX, SocketOf(colour).Position().y};
}

/// Takes the plug to the lane, pulling it out to the left first if it sits in a socket.
Routine Take(const Seen& plug)
{
    bool isSeated = false;
    for (const char* colour : colours)
        isSeated = isSeated || Distance(plug.Position(), SocketOf(colour).Position()) < 6;
    co_await WaitForGrip(plug);
    co_await finger.Press(plug);
    if (isSeated)
        co_await finger.MoveBy({-260, 0}, 0.4f);
    co_await finger.Bring(plug, {laneX, plug.Position().y});
}

/// Runs a held plug along the lane to the socket's height and pushes it straight into the socket's mouth.
Routine PushInto(const Seen& plug, const Seen& socket)
{
    co_await finger.Bring(plug, {laneX, socket.Position().y});
    co_await finger.Bring(plug, socket.PointAt(-140, 0));
    co_await finger.Bring(plug, socket.PointAt(16, 0));
    co_await finger.Release();
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(MatchingPluginPage)
{
    // The red plug pushed into a socket of another colour: it goes in, but nothing is won, and it is pulled out
    // again by a finger drawn to the left.
    for (const char* wrong : {"Teal", "Yellow", "Violet"}) {
        const Seen socket = SocketOf(wrong);
        // Random play may have left the red plug under another, or a plug before the mouth; the rounds below see to
        // those first.
        if (!IsClear(socket) || IsHome("Red") || !PlugOf("Red").Grip())
            continue;
        const Seen red = PlugOf("Red");
        co_await Take(red);
        co_await PushInto(red, socket);
        Expect(Holder(socket) == "Red", "a plug pushed into a free socket to go in");
        ExpectNotWon();
        break;
    }

    // The violet plug pushed all the way into the socket that the red one holds: it does not go in, and stays
    // where it is let go.
    if (const Seen taken = SocketOf("Teal"); Holder(taken) == "Red" && !IsHome("Violet") && PlugOf("Violet").Grip()) {
        const Seen violet = PlugOf("Violet");
        co_await Take(violet);
        co_await PushInto(violet, taken);
        Expect(Holder(taken) == "Red" && Distance(violet.Position(), taken.Position()) > 6,
               "a plug pushed into a taken socket to stay out");
        ExpectNotWon();
    }

    // Every plug that is not home waits on the left, level with its own socket, out of the others' way; then each
    // goes straight across into its socket.
    for (int round = 0; round < 4 && !IsWon(); ++round) {
        for (const char* colour : colours) {
            const Seen plug = PlugOf(colour);
            // One that lies under another waits for the next round.
            if (IsWon() || IsHome(colour) || Distance(plug.Position(), Park(colour)) < 30 || !plug.Grip())
                continue;
            co_await Take(plug);
            co_await finger.Bring(plug, {laneX, Park(colour).y});
            co_await finger.Bring(plug, Park(colour));
            co_await finger.Release();
        }
        for (const char* colour : colours) {
            if (IsWon() || IsHome(colour))
                continue;
            const Seen plug = PlugOf(colour);
            const Seen socket = SocketOf(colour);
            if (!plug.Grip())
                continue;
            co_await finger.Press(plug);
            co_await finger.Bring(plug, socket.PointAt(-140, 0));
            co_await finger.Bring(plug, socket.PointAt(16, 0));
            co_await finger.Release();
            co_await Seconds(0.4f);
        }
    }
}
