#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

enum class Landing { Short, In, Long };

std::string_view Name(Landing landing)
{
    return landing == Landing::Short ? "short" : landing == Landing::In ? "in the bin" : "long";
}

/// A flick of the ball straight up the screen by 520 pixels, in so many seconds.
struct Flick {
    float seconds;
    Landing expected;
};

/// Where the ball first came down, and whether it came to rest inside the bin.
struct Outcome {
    Landing landing = Landing::Short;
    bool restsInside = false;
};

// The bin's measures in the world, about its foot.
constexpr float binHeight = 4.16f;
constexpr float binInside = 1.38f;
constexpr float ballRadius = 0.6f;

Outcome Throw(float seconds)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("ashbinPage2");
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const Vec3 bin = level->Find("ashcan")->Position();
    session.RunSeconds(1.2f);
    const Ref<Node> ball = level->Children().back();
    session.Start(finger.Swipe(Seen(ball), {0, 520}, seconds));
    // Where it first comes as low as the bin's foot, or else as low as the desk.
    std::optional<Vec3> down;
    session.onFrame = [&] {
        if (ball && !down && ball->Position().y < bin.y + ballRadius + 0.1f)
            down = ball->Position();
    };
    session.RunSeconds(4);
    session.onFrame = nullptr;

    Outcome outcome;
    if (Session::Levels().IsCurrentLevelWin()) {
        outcome.landing = Landing::In;
        const Vec3 at = ball->Position();
        outcome.restsInside =
            at.y < bin.y + binHeight - ballRadius && Distance(Vec2(at.x, at.z), Vec2(bin.x, bin.z)) < binInside;
    } else if (down && down->z > bin.z) {
        outcome.landing = Landing::Long;
    }
    return outcome;
}

// How hard the ball is flicked decides where it lands: a quick flick sends it over the bin and against the wall, from
// which it drops to the floor behind the bin; a slow one falls short. A ball that comes down in the bin drops inside.
TEST(PaperBall, OnlyAFlickOfTheRightStrengthLandsInTheBin)
{
    for (const Flick flick : {Flick{0.04f, Landing::Long},
                              {0.08f, Landing::Long},
                              {0.16f, Landing::In},
                              {0.2f, Landing::In},
                              {0.3f, Landing::Short},
                              {0.4f, Landing::Short}}) {
        SCOPED_TRACE(fmt::format("a flick of {} s", flick.seconds));
        const Outcome outcome = Throw(flick.seconds);
        EXPECT_EQ(Name(outcome.landing), Name(flick.expected));
        if (outcome.landing == Landing::In) {
            EXPECT_TRUE(outcome.restsInside) << "it stopped on the bin";
        }
    }
}

} // namespace
} // namespace playtest
