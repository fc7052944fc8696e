#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(OrganizeToolBoxPage)
{
    // The screws go in back to front.
    co_await SolvePuzzle(page.With("OrganizeToolBoxItemController"), [](Seen item) {
        std::string place = item.Name();
        if (place.starts_with("Screw"))
            place.back() = '1' + '6' - place.back();
        return PlaceNamed(page["slots"], place);
    });

    const Seen pots = page["Box/Collision"], blueLid = page["Blue_Cap"];
    co_await finger.Carry(blueLid, pots["Blue_Pot"].Position() + Vec2(40, -30));
    co_await finger.Carry(page["Green_Cap"], pots["Green_Pot"]);
    co_await finger.Carry(page["Red_Cap"], pots["Yellow_Pot"]);
    co_await finger.Carry(page["Yellow_Cap"], pots["Red_Pot"]);
    co_await Seconds(1);
    Expect(Distance(blueLid.Position(), pots["Blue_Pot"].Position()) < 10, "a lid to slide onto the middle of its pot");
    ExpectNotWon();

    co_await finger.Carry(page["Red_Cap"], Vec2(720, 700));
    co_await finger.Carry(page["Yellow_Cap"], pots["Yellow_Pot"]);
    co_await finger.Carry(page["Red_Cap"], pots["Red_Pot"]);
}
