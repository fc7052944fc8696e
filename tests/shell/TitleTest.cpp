/*
 * Follows the start of the game from the logo to the title page, then tries the slider that opens
 * the game and the toys around it. ReachTitle stops shortly before the intro ends, while
 * IsEnterGame is still false, so a test can check what is blocked before that moment and what
 * works after it. Positions are taken from the nodes through their cameras, because the slider,
 * screw and fly move.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/login/UIMainLogin.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

class TitleTest : public ShellTest {
protected:
    static constexpr const char* handle = "loginPage/Slider/Handle Slide Area/Handle";

    /// From the health notice to the moment the logo has shrunk away from the title page, just before the intro ends.
    void ReachTitle()
    {
        LaunchVerified();
        ASSERT_TRUE(RunUntil([this] { return PanelNames() == std::vector<std::string>{"mainpage", "loginPage"}; }));
        RunSeconds(2.7f);
        // Guards the timing: tests that check what the intro blocks would mean nothing if it were
        // already over.
        ASSERT_FALSE(UI().IsEnterGame);
    }

    Vec2 ScreenPointOf(std::string_view path) const
    {
        const Ref<Node> node = Find(path);
        return Camera::Of(node)->WorldToScreen(node->Position());
    }

    float SliderValue() const { return Find("loginPage/Slider")->Get<Slider>()->Value(); }

    /// Slides the handle by that share of its track, and lets go unless told to hold it.
    void Slide(float share, bool release = true)
    {
        const Ref<Node> area = Find("loginPage/Slider/Handle Slide Area");
        const Rect ends = area->WorldRect();
        // Measures the track in screen pixels, the unit of input events, so a share of 1 is its
        // whole length and 1.2 goes past the end.
        const float track =
            Camera::Of(area)->WorldToScreen(Vec3(ends.max, 0)).x - Camera::Of(area)->WorldToScreen(Vec3(ends.min, 0)).x;
        const Vec2 from = ScreenPointOf(handle);
        Input::Send(InputEvent::Press(from));
        RunFrames(1);
        for (int frame = 1; frame <= 20; ++frame) {
            Input::Send(InputEvent::Move(from + Vec2(track * share * frame / 20, 0)));
            RunFrames(1);
        }
        // Without the release the finger stays down, and the caller has to send the release
        // itself.
        if (release)
            Input::Send(InputEvent::Release(from + Vec2(track * share, 0)));
        RunFrames(1);
    }
};

TEST_F(TitleTest, TheLogoWaitsForTheSaveThenOpensTheMainPageUnderTheTitle)
{
    LaunchVerified();
    ASSERT_TRUE(RunUntil([this] { return Find("UILogo") != nullptr; }, 7));
    EXPECT_THAT(PanelNames(), testing::IsEmpty());
    ASSERT_TRUE(RunUntil([this] { return !PanelNames().empty(); }, 6));
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage"));
    // The title page opens one frame after the main page, so both steps are checked separately.
    RunFrames(1);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "loginPage"));
    EXPECT_FALSE(UI().IsEnterGame);
    EXPECT_TRUE(Find("UILogo"));

    ASSERT_TRUE(RunUntil([] { return UI().IsEnterGame; }, 3.2f));
    RunFrames(1);
    EXPECT_FALSE(Find("UILogo"));
}

TEST_F(TitleTest, AHandleLetGoShortOfTheEndSlidesBackAndOnePastItOpensTheGame)
{
    ReachTitle();
    Slide(0.8f);
    EXPECT_GT(SliderValue(), 0.7f);
    // The handle needs time to slide back; right after the release it is still near where it was
    // let go.
    RunSeconds(0.6f);
    EXPECT_EQ(SliderValue(), 0);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "loginPage"));

    Slide(1.2f, false);
    RunSeconds(0.5f);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "loginPage")) << "held at the end, it waits";
    // Reaching the end is not enough: the title page closes only on release.
    Input::Send(InputEvent::Release(ScreenPointOf(handle)));
    RunFrames(2);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage"));
    EXPECT_TRUE(Find("mainpage")->IsActive());
}

TEST_F(TitleTest, TheScrewTurnsWhileHeldOnceTheIntroIsOver)
{
    ReachTitle();
    const Ref<Node> screw = Find("loginPage/screw");
    // Returns the signed turn during the hold, so the clockwise turn expected below is negative.
    const auto holdScrew = [&](float seconds) {
        const float before = screw->Angle(Space::Local);
        Input::Send(InputEvent::Press(ScreenPointOf("loginPage/screw")));
        RunSeconds(seconds);
        Input::Send(InputEvent::Release(ScreenPointOf("loginPage/screw")));
        RunFrames(1);
        return DeltaAngle(before, screw->Angle(Space::Local));
    };
    EXPECT_EQ(holdScrew(0.1f), 0) << "not before the intro is over";
    ASSERT_TRUE(RunUntil([] { return UI().IsEnterGame; }, 4));
    EXPECT_LT(holdScrew(0.05f), -10);
}

TEST_F(TitleTest, TheFlyFliesItsThreePathsInTurnAndATapInFlightDoesNothing)
{
    ReachTitle();
    const Ref<Node> fly = Find("loginPage/FlyProp/fly");
    const Vec2 home = fly->Position();
    std::vector<Vec2> ends;
    for (int flight = 0; flight < 4; ++flight) {
        Tap(ScreenPointOf("loginPage/FlyProp/fly"));
        RunSeconds(0.5f);
        // Falls in the middle of the flight; if it started another one, the end points compared
        // below would not fit.
        Tap(ScreenPointOf("loginPage/FlyProp/fly"));
        RunSeconds(1);
        ends.push_back(fly->Position());
    }
    EXPECT_GT(Distance(ends[0], home), 1);
    EXPECT_GT(Distance(ends[1], ends[0]), 1);
    // The third path leads back to the start, and the fourth flight repeats the first, so the
    // paths form a closed round of three.
    EXPECT_LT(Distance(ends[2], home), 0.01f);
    EXPECT_LT(Distance(ends[3], ends[0]), 0.01f);
}

TEST_F(TitleTest, TheToysAnswerTaps)
{
    // Set before the launch so that the title page finds no battery level when it opens.
    platform.batteryLevel = -1;
    ReachTitle();
    const auto item = Find("loginPage/Item1/spine")->Get<Skeleton>();
    Tap(ScreenPointOf("loginPage/Item1"));
    RunFrames(1);
    EXPECT_EQ(item->CurrentName(), "") << "no toy plays before the intro is over";

    const auto ring = Find("loginPage/watch/bg")->Get<Image>();
    for (int press = 1; press <= 9; ++press) {
        Tap(ScreenPointOf("loginPage/watch"));
        RunSeconds(0.1f);
        // Each press adds an eighth: the first gives 0.125, the eighth a full ring, and the ninth
        // starts again at 0.125.
        EXPECT_FLOAT_EQ(ring->fillAmount, (press - 1) % 8 * 0.125f + 0.125f) << press;
    }

    const auto page = Find("loginPage/Calendar/mainImage")->Get<Image>();
    Tap(ScreenPointOf("loginPage/Calendar"));
    RunSeconds(0.2f);
    // The first tap tears the page only part of the way, to somewhere from 0.4 to 0.7; the second
    // finishes it.
    EXPECT_GE(page->fillAmount, 0.4f);
    EXPECT_LE(page->fillAmount, 0.7f);
    Tap(ScreenPointOf("loginPage/Calendar"));
    RunSeconds(0.2f);
    EXPECT_EQ(page->fillAmount, 1);

    const auto battery = Find("loginPage/Battery/fill")->Get<Image>();
    EXPECT_EQ(battery->fillAmount, 0) << "a device that cannot tell shows an empty battery";
    Tap(ScreenPointOf("loginPage/Battery"));
    // One tap fills the battery in about two seconds and then drains it again in about as long, so
    // it is read near both ends.
    RunSeconds(2.05f);
    EXPECT_GT(battery->fillAmount, 0.96f);
    RunSeconds(2.2f);
    EXPECT_LT(battery->fillAmount, 0.02f);

    // The toys above have used up most of the intro, so a second is enough here. The same tap that
    // did nothing at the start must now play.
    ASSERT_TRUE(RunUntil([] { return UI().IsEnterGame; }, 1));
    Tap(ScreenPointOf("loginPage/Item1"));
    RunFrames(1);
    EXPECT_EQ(item->CurrentName(), "animation");
}

} // namespace
} // namespace game
