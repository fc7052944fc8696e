#include <gtest/gtest.h>

#include <cmath>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A drag that begins while the level is paused takes no sticker. It must not find the last sticker torn off still
// held: that one would come back from its fall to follow the finger, and once it is gone the release would drop what
// is no more.
TEST(UIAdvertisePage, ADragBegunInAPauseHoldsNoStickerTornOffBefore)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UIAdvertisePage");
    const Seen level(Session::Levels().GetCurrentLevel()->node);
    session.RunSeconds(0.5f);
    const Seen sticker = level["stickerNode/ad1"];
    session.Start(finger.Drag(*sticker.Grip(), sticker.Position() + Vec2(300, -400), 0.5f));
    session.RunSeconds(1.2f);
    ASSERT_NE(sticker.Tag(), "adv") << "the sticker did not come off";

    Session::Levels().PauseLevel();
    const Vec2 pavement{720, 150};
    session.Start(finger.Press(pavement));
    session.RunSeconds(0.1f);
    session.Start(finger.MoveBy({0, 200}, 0.2f));
    session.RunSeconds(0.3f);
    Session::Levels().ResumeLevel();
    session.Start(finger.MoveBy({300, 300}, 0.3f));
    session.RunSeconds(0.4f);
    EXPECT_GT(std::abs(sticker.Position().x - finger.Position().x), 100)
        << "the falling sticker came back to the finger";
    session.RunSeconds(2);
    session.Start(finger.Release());
    session.RunSeconds(0.5f);
    EXPECT_EQ(Session::Levels().GetCurrentLevel()->node->Find("stickerNode")->ChildCount(), 7);
}

} // namespace
} // namespace playtest
