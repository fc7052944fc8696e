#include <gmock/gmock.h>

#include "tools/playtest/Film.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

TEST(Film, TellsTheMainPagesWindowsFromPages)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    for (const char* window : {"ReviewNotice", "TiktokNotice"})
        EXPECT_TRUE(IsWindow(window)) << window;
    // A page would be filmed a second time over itself, without the screens that it builds as it opens.
    for (const char* page : {"mainpage", "settingPage", "noticePage", "nothingOfThisName"})
        EXPECT_FALSE(IsWindow(page)) << page;
}

} // namespace
} // namespace playtest
