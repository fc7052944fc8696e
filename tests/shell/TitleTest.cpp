#include "engine/input/Input.h"
#include "engine/render/Camera.h"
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
        const float track =
            Camera::Of(area)->WorldToScreen(Vec3(ends.max, 0)).x - Camera::Of(area)->WorldToScreen(Vec3(ends.min, 0)).x;
        const Vec2 from = ScreenPointOf(handle);
        Input::Send(InputEvent::Press(from));
        RunFrames(1);
        for (int frame = 1; frame <= 20; ++frame) {
            Input::Send(InputEvent::Move(from + Vec2(track * share * frame / 20, 0)));
            RunFrames(1);
        }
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
    RunSeconds(0.6f);
    EXPECT_EQ(SliderValue(), 0);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "loginPage"));

    Slide(1.2f, false);
    RunSeconds(0.5f);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage", "loginPage")) << "held at the end, it waits";
    Input::Send(InputEvent::Release(ScreenPointOf(handle)));
    RunFrames(2);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage"));
    EXPECT_TRUE(Find("mainpage")->IsActive());
}

TEST_F(TitleTest, TheScrewTurnsWhileHeldOnceTheIntroIsOver)
{
    ReachTitle();
    const Ref<Node> screw = Find("loginPage/screw");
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

} // namespace
} // namespace game
