/*
 * Checks the follow poster and the shop's link buttons by recording which addresses the platform
 * was asked to open. The constructor sets the links before a launch, and each test then decides
 * whether an app counts as installed.
 */
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

class NoticesTest : public ShellTest {
protected:
    NoticesTest()
    {
        // A link has a web address, an app address and the app's package. The app address is
        // opened if the package is installed, as in the first test, and the web address otherwise,
        // as in the second.
        options.settings.shortVideoLink = {"https://video.example/studio", "shortvideo://studio", "example.shortvideo"};
        options.settings.microBlogLink = {"https://blog.example/studio", "", "example.blog"};
    }

    void OpenShop()
    {
        Tap("mainpage/main/Panel/btn_shop");
        RunSeconds(0.5f);
        ASSERT_THAT(PanelNames(), ElementsAre("mainpage", "shopPage"));
    }
};

TEST_F(NoticesTest, TheFollowPosterWaitsThenOpensTheAccountAndFliesIntoTheNoticeButton)
{
    platform.installedApps.insert("example.shortvideo");
    // Overrides LaunchAt's default of a poster already seen, so that one is due.
    LaunchAt(60, "isShowedTwitterNotice=False\nisNeedReadPhoto=True\n");
    // The main page shows a poster when it comes back into view.
    Tap("mainpage/main/Panel/btn_music");
    RunSeconds(0.5f);
    Tap("musicPage/title/btnback");
    RunFrames(2);
    ASSERT_TRUE(Find("mainpage/TiktokNotice"));
    Tap("mainpage/TiktokNotice/Notice/BtnTiktok");
    EXPECT_THAT(platform.openedAddresses, testing::IsEmpty()) << "its buttons wait until it appears";

    RunSeconds(1);
    Tap("mainpage/TiktokNotice/Notice/BtnTiktok");
    EXPECT_THAT(platform.openedAddresses, ElementsAre("shortvideo://studio"));
    RunSeconds(1.2f);
    EXPECT_FALSE(Find("mainpage/TiktokNotice"));
    EXPECT_TRUE(Find("mainpage/main/Panel/btn_notice/redpoint")->IsActiveInTree());

    Tap("mainpage/main/Panel/btn_notice");
    RunSeconds(0.5f);
    EXPECT_TRUE(Find("noticePage/Scroll View/Viewport/Content/TiktokMessage")->IsActive());
    EXPECT_FALSE(Find("noticePage/Scroll View/Viewport/Content/ReviewMessage")->IsActive());
}

TEST_F(NoticesTest, LinkButtonsWaitForEachOtherAndForTheFollowWindow)
{
    LaunchAt(3);
    OpenShop();
    Tap("shopPage/weibo");
    // Comes right after the first link with no time between, so it must be ignored: only the first
    // address is opened.
    Tap("shopPage/tiktok");
    RunSeconds(0.2f);
    EXPECT_THAT(platform.openedAddresses, ElementsAre("https://blog.example/studio"));

    Tap("shopPage/weChat");
    RunSeconds(0.3f);
    Tap("shopPage/tiktok");
    RunSeconds(0.2f);
    EXPECT_EQ(platform.openedAddresses.size(), 1) << "not while the follow window is shown";
    Tap("shopPage/WeChatFollow/Window/BtnClose");
    // The window no longer blocks the button, and the tap swallowed while it was open is not made
    // up for: the list grows by exactly one.
    Tap("shopPage/tiktok");
    RunSeconds(0.2f);
    EXPECT_THAT(platform.openedAddresses, ElementsAre("https://blog.example/studio", "https://video.example/studio"));
}

} // namespace
} // namespace game
