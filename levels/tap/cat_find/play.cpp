#include "tools/playtest/play/Search.h"

using namespace playtest;

PLAYTHROUGH(CatFindPage)
{
    // The window hides nothing: a cross, and nothing counted.
    co_await finger.Tap(page.PointAt(0, 800));
    co_await Seconds(1.2f);
    ExpectNotWon();
    co_await FindAll(page.With("CatFindFindable"));
}
