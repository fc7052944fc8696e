#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIFriendsPage)
{
    // Tapping the post's words likes nothing.
    co_await finger.Tap(page["txt_say"].Centre());
    co_await Seconds(0.5f);
    ExpectNotWon();
    Expect(page["txt_num"].Words() == "999", "the count still one short");

    co_await finger.Tap(page["btn_like"]);
    co_await Seconds(0.3f);
    // The count changes only once the heart has sprung.
    ExpectNotWon();
    Expect(page["txt_num"].Words() == "999", "the count unchanged while the heart springs");
}
