#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

const std::vector<std::string> colours{"yellow", "red", "green", "pink", "blue"};

/// Places in the middle of the box's face, clear of the sockets, where a plug is laid aside.
Vec2 Parking(int index)
{
    return {720, 2200 - 260 * static_cast<float>(index % 5)};
}

bool IsRight(const Seen& socket)
{
    const std::vector<Seen> plugs = socket.Children();
    return plugs.size() == 1 && plugs.front().Name().starts_with(socket.Name());
}

/// Drags a plug with the finger on it to a point, and lets go.
Routine Move(const Seen& plug, Vec2 to)
{
    co_await finger.Press(plug);
    co_await finger.MoveTo(to, 0.6f);
    co_await Seconds(0.15f);
    co_await finger.Release();
    co_await Seconds(0.2f);
}

/// A plug of this colour that is not already where it belongs and that a finger can take: one lying free first, then
/// one in a wrong socket of the panel, and last one from the terminals on the left.
Seen LoosePlug(const std::string& colour)
{
    Seen best;
    int bestRank = 3;
    for (const Seen& plug : page.Descendants(colour + "head")) {
        const Seen parent = plug.Parent();
        const bool inPanel = parent.Parent().Name() == "interface";
        if ((inPanel && parent.Name() == colour) || !plug.Grip())
            continue;
        const int rank = parent.Name() == "back" ? 0 : inPanel ? 1 : 2;
        if (rank < bestRank) {
            best = plug;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace

PLAYTHROUGH(UIOperatorPage)
{
    // The plugs cannot be reached through the lid.
    const Seen lid = page.Find("lid");
    if (lid && lid.IsShown()) {
        const std::vector<Seen> plugs = page.Descendants("pinkhead");
        if (!plugs.empty()) {
            const Seen loose = plugs.back();
            const Vec2 before = loose.Position();
            co_await finger.Drag(before, before + Vec2(0, 400));
            Expect(Distance(loose.Position(), before) < 5, "the lid to keep the plugs from the finger");
        }
    }
    // A screw let go too soon stays in.
    for (int i = 1; i <= 4; ++i) {
        const Seen screw = page["screw" + std::to_string(i)];
        if (screw.IsShown() && IsUntouched()) {
            co_await finger.Hold(screw, 0.8f);
            co_await Seconds(0.3f);
            Expect(screw.IsShown(), "a screw held briefly to stay in");
            break;
        }
    }
    ExpectNotWon();
    // Then each screw is held until it drops.
    for (int i = 1; i <= 4; ++i) {
        const Seen screw = page["screw" + std::to_string(i)];
        if (screw.IsShown() && screw.Grip())
            co_await finger.Hold(screw, 2.4f);
    }
    for (int wait = 0; wait < 40 && page.Find("lid") && page.Find("lid").IsShown(); ++wait)
        co_await Seconds(0.2f);

    // Every socket in turn: a wrong plug is laid aside, and the right one brought.
    int parked = 0;
    for (int round = 0; round < 6 && !IsWon(); ++round)
        for (const std::string& colour : colours) {
            if (IsWon())
                break;
            const Seen socket = page["interface/" + colour];
            if (IsRight(socket))
                continue;
            for (const Seen& wrong : socket.Children())
                if (wrong.Grip())
                    co_await Move(wrong, Parking(parked++));
            if (const Seen plug = LoosePlug(colour))
                co_await Move(plug, socket.Position());
        }
}
