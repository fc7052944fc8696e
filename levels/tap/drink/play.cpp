#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How long the straw now is, from its top to its bottom end.
float Length()
{
    return page["duct"].Bounds().Size().y;
}

/// Takes one end of the straw and pulls it away from the other by so much.
Routine Pull(const char* end, float by)
{
    const Seen piece = page["duct"][end];
    co_await finger.Press(piece.Centre());
    co_await finger.MoveBy({0, by}, 0.8f);
    co_await finger.Release();
    co_await Seconds(0.2f);
}

} // namespace

PLAYTHROUGH(UIDrinkPage)
{
    co_await Seconds(0.5f);
    // A little pull on the top leaves the straw short of the juice and her mouth.
    const float before = Length();
    if (IsUntouched()) {
        co_await Pull("up", 80);
        ExpectNotWon();
        Expect(Length() >= before, "a pull on the top end lengthens the straw, never shortens it");
    }
    // Then stretch it end by end, the bottom down and the top up, until she drinks.
    for (int pull = 0; pull < 12 && !IsWon(); ++pull) {
        const float was = Length();
        co_await Pull(pull % 2 == 0 ? "down" : "up", pull % 2 == 0 ? -160 : 160);
        Expect(IsWon() || Length() >= was, "a pull on either end lengthens the straw");
        co_await Seconds(0.3f);
    }
    while (!IsWon())
        co_await Seconds(0.5f);
}
