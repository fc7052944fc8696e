#include <gtest/gtest.h>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A press on the coin while the level is paused is refused, and so is everything that finger does after the level
// goes on: its release throws nothing, however it moved. The pause panel takes such a press itself; a pause with no
// panel over the level, such as a rewarded video's, leaves the refusal to the coin.
TEST(CoinMachine, AFingerPressedDuringAPauseNeitherCarriesNorThrows)
{
    for (const bool byPanel : {true, false}) {
        SCOPED_TRACE(byPanel ? "the pause panel" : "a pause without a panel");
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        session.Enter("CoinPage2");
        const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
        ASSERT_TRUE(session.RunUntil([&] { return level->Find("Coin(Clone)") != nullptr; }, 1));
        const Seen coin(level->Find("Coin(Clone)"));
        session.RunSeconds(4);
        const Vec2 resting = coin.Position();
        const Seen pause(session.GetScene().Root()->Find("Tovelgame/GlobalUI/InGamePanel/BtnBack"));

        const auto flickThroughAPause = [&]() -> Routine {
            if (byPanel) {
                co_await secondFinger.Tap(pause);
                co_await RealSeconds(0.5f);
                Expect(session.TopPanel() == "GameBackPanel", "the pause panel to be open");
            } else {
                Session::Levels().PauseLevel();
            }
            co_await finger.Press(resting);
            co_await RealSeconds(0.3f);
            if (byPanel)
                co_await secondFinger.Tap(Vec2(720, 2800));
            else
                Session::Levels().ResumeLevel();
            co_await RealSeconds(0.5f);
            co_await finger.MoveBy({0, 600}, 0.3f);
            co_await finger.MoveBy({300, 300}, 0.05f);
            co_await finger.Release();
            co_await Seconds(1.5f);
        };
        const RoutineHandle script = session.Start(flickThroughAPause());
        ASSERT_TRUE(session.RunUntil([&] { return !script.IsRunning(); }, 10));

        EXPECT_EQ(session.TopPanel(), "InGamePanel");
        EXPECT_FALSE(Session::Levels().IsGameLevelPaused());
        EXPECT_LT(Length(coin.Position() - resting), 20) << "the coin was carried or thrown";
    }
}

} // namespace
} // namespace playtest
