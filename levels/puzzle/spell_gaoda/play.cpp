#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Beyond the bend at which a part gives, in pixels, and long enough at it for the part to snap off.
constexpr float bend = 90;
constexpr float snapSeconds = 0.5f;

const char* const parts[] = {"身体", "脖子", "头", "左臂", "右臂", "左手", "右手", "左腿", "右腿", "左脚", "右脚"};
/// Each part but the body, with the part that carries its marker, in the order that they are joined.
const char* const joins[][2] = {{"脖子", "身体"}, {"头", "脖子"},   {"左臂", "身体"}, {"右臂", "身体"},
                                {"左手", "左臂"}, {"右手", "右臂"}, {"左腿", "身体"}, {"右腿", "身体"},
                                {"左脚", "左腿"}, {"右脚", "右腿"}};

/// A part of the kit, wherever it now is.
Seen Part(const std::string& name)
{
    for (const Seen& part : page.With("GaodaPieceController"))
        if (part.Name() == name)
            return part;
    throw std::runtime_error(name + " is gone");
}

/// The marker of a part on its carrier, wherever that now is.
Vec2 MarkerOf(const std::string& part, const std::string& carrier)
{
    return Part(carrier)[part + "的位置"].Position();
}

/// How far a carrier must move for a part to be brought whole to its marker on it: the part, as it lies and with a
/// little to spare for its turn in the hand, in reach there and all of it below the overlay's buttons. Nothing when
/// it already is.
Vec2 RoomNeeded(Seen piece, Vec2 marker)
{
    constexpr float spare = 60;
    const Rect box = piece.Bounds();
    const Vec2 pivot = piece.Position();
    const Rect there{marker - (pivot - box.min) - Vec2(spare), marker + (box.max - pivot) + Vec2(spare)};
    // The screen below the overlay's buttons.
    const Rect area{{0, 0}, {Screen::width, Screen::height - 340}};
    const auto within = [](float least, float most, float from, float to) {
        return from < least ? least - from : to > most ? most - to : 0.f;
    };
    return {within(area.min.x, area.max.x, there.min.x, there.max.x),
            within(area.min.y, area.max.y, there.min.y, there.max.y)};
}

} // namespace

PLAYTHROUGH(SpellGaodaPage)
{
    // Bent to the side and let go too soon, the head springs straight on the sprue.
    if (const Seen head = page.Find("board/头")) {
        co_await finger.Press(head);
        co_await finger.MoveBy({bend, 0});
        co_await Seconds(0.1f);
        co_await finger.Release();
        co_await Seconds(0.5f);
        Expect(page.Find("board/头") == head, "a part let go too soon to stay on the sprue");
        ExpectNotWon();
    }

    // Each part still on the sprue is bent, this way or that, until it snaps off; let go, it is put aside.
    int side = 1;
    for (const char* name : parts) {
        const Seen part = page.Find(std::string("board/") + name);
        if (!part)
            continue;
        co_await finger.Press(part);
        co_await finger.MoveBy({side * bend, 0});
        co_await Seconds(snapSeconds);
        co_await finger.Release();
        co_await Seconds(0.4f);
        side = -side;
    }
    co_await Seconds(2); // the sprue slides away, and the parts come back

    for (const auto& [part, carrier] : joins) {
        const Seen piece = Part(part);
        if (piece.Parent().Name() == carrier)
            continue;
        // A carrier left near an edge is first moved, with all that is joined to it, just far enough for the part to
        // be brought to its marker.
        if (const Vec2 room = RoomNeeded(piece, MarkerOf(part, carrier)); room != Vec2(0)) {
            const Seen carrying = Part(carrier);
            co_await finger.Carry(carrying, carrying.Position() + room);
            co_await Seconds(0.3f);
        }
        co_await finger.Press(piece);
        co_await finger.Bring(piece, MarkerOf(part, carrier));
        co_await Seconds(0.2f);
        co_await finger.Release();
        co_await Seconds(0.3f);
        Expect(piece.Parent().Name() == carrier, "a part brought to its marker to be joined");
    }
}
