/*
 * Tries the solver and the random player on a tiny level whose faults are switched on one at a
 * time. The global flaw picks the fault, SampleLevel supplies the table and the page, SamplePage
 * acts the fault out, and the playthrough gives the intended solution. The flaw has to be set
 * before the level is entered, because OnStart reads it once, while the click and update handlers
 * read it as they run.
 */
#include <gmock/gmock.h>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Physics2D.h"
#include "tools/playtest/RandomPlay.h"
#include "tools/playtest/Solve.h"

namespace playtest {
namespace {

enum class Flaw {
    None,
    CannotBeWon,
    WinsByItself,
    WinsByMistake,
    MissesAClip,
    KeepsGravity,
    LeavesANode,
    Throws,
    WinsUnderAVideo
};
Flaw flaw = Flaw::None;

/// A tap on the right half wins, unless the level has a flaw; one flaw wins only while a video covers the level.
class SamplePage : public UILevel, public ClickHandler {
    void OnStart() override
    {
        // Needs no touch at all, so the level is won even if nobody plays.
        if (flaw == Flaw::WinsByItself)
            After(3, [this] { Win(); });
        if (flaw == Flaw::KeepsGravity)
            Physics2D::SetGravity({0, -20});
        if (flaw == Flaw::LeavesANode)
            UI().MainCanvas()->AddChild("stray");
    }

    void OnUpdate() override
    {
        // Asking for IsWin first keeps Win from being called again in each update while the video
        // stays open.
        if (flaw == Flaw::WinsUnderAVideo && !IsWin && Scene::Current().Root()->Find("BuiltInVideo"))
            Win();
    }

    void OnPointerClick(const PointerEvent& event) override
    {
        Audio().PlayEFF(flaw == Flaw::MissesAClip ? "no such clip" : "ding");
        // No node has this name, so the handle that Find returns is empty and using it throws.
        if (flaw == Flaw::Throws)
            node->Find("nobody")->Destroy();
        const bool isWinnable = flaw != Flaw::CannotBeWon && flaw != Flaw::WinsUnderAVideo;
        // On a screen 1440 wide the middle is 720, so the playthrough's tap at 300 does nothing
        // and the one at 1100 wins. WinsByMistake skips the test of the side and wins at the first
        // tap.
        if (flaw == Flaw::WinsByMistake || (isWinnable && event.position.x > Screen::width / 2))
            Win();
    }
};
REGISTER_COMPONENT(SamplePage);

PLAYTHROUGH(SamplePage)
{
    co_await finger.Tap({300, 1500});
    // Catches a level that accepts the wrong tap, which the final win alone would not show.
    ExpectNotWon();
    co_await finger.Tap({1100, 1500});
}

/// Makes the sample the game's only level.
class SampleLevel : public AssetSource {
    std::optional<AssetData> Read(std::string_view, std::string_view path) override
    {
        static const std::string table = R"({"100001": {"Name": "", "Icon": "", "Page": "SamplePage", "UI": true}})";
        if (path == "configfile/check")
            return AssetData{.bytes = {reinterpret_cast<const std::uint8_t*>(table.data()), table.size()}};
        if (path == "prefabs/ui/page/SamplePage")
            return AssetData{
                Data::FromJson(R"({"size": [1440, 3120], "components": [{"type": "Image"}, {"type": "SamplePage"}]})")};
        return std::nullopt;
    }
};

// Turns the outcome of a solve into text that the cases can search: the failure's message, or
// "sound" if there was none. Only Failure is caught, so an error thrown by the level has to arrive
// here as one.
std::string VerdictOn(Flaw given, const std::string& pageClass = "SamplePage")
{
    flaw = given;
    SampleLevel level;
    try {
        Solve(pageClass, 1, 5, {.assetFolder = TOVEL_ASSET_FOLDER, .extraAssets = &level});
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "sound";
}

TEST(Solving, TellsASoundLevelFromEachKindOfFlawedOne)
{
    SetLogThreshold(LogLevel::Error);
    const std::pair<Flaw, const char*> cases[] = {
        {Flaw::None, "sound"},
        {Flaw::CannotBeWon, "without a win"},
        {Flaw::WinsByItself, "by itself"},
        {Flaw::WinsByMistake, "ExpectNotWon"},
        {Flaw::MissesAClip, "no such clip"},
        {Flaw::KeepsGravity, "gravity"},
        {Flaw::LeavesANode, "nodes"},
        {Flaw::Throws, "empty handle"},
    };
    for (const auto& [given, verdict] : cases)
        EXPECT_THAT(VerdictOn(given), testing::HasSubstr(verdict));
    EXPECT_THAT(VerdictOn(Flaw::None, "NobodysPage"), testing::HasSubstr("no such level"));
}

TEST(RandomPlay, NeverLeavesNorBuysTheWinAndHandsOverTheLevelBare)
{
    SetLogThreshold(LogLevel::Error);
    // No tap wins this page, so a true result from PlayAtRandom would mean that the win came from
    // something other than play.
    flaw = Flaw::CannotBeWon;
    SampleLevel level;
    // Long enough for the pause panel, the skip window and the hint's video to be opened on the way.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Session session(seed, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER, .extraAssets = &level});
        session.Enter("SamplePage");
        EXPECT_FALSE(PlayAtRandom(session, seed, 60));
        EXPECT_EQ(session.TopPanel(), "InGamePanel");
        EXPECT_FALSE(Session::Levels().IsGameLevelPaused());
        EXPECT_TRUE(Session::Levels().IsInGameLevel());
        EXPECT_FALSE(finger.IsDown() || secondFinger.IsDown());
    }
}

TEST(RandomPlay, ClosesAVideoThatItLeftOverAWonLevel)
{
    SetLogThreshold(LogLevel::Error);
    flaw = Flaw::WinsUnderAVideo;
    SampleLevel level;
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Session session(seed, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER, .extraAssets = &level});
        session.Enter("SamplePage");
        // Adds 1 for a won run and 0 otherwise.
        wins += PlayAtRandom(session, seed, 60);
        EXPECT_FALSE(Scene::Current().Root()->Find("BuiltInVideo")) << "seed " << seed;
    }
    // Without a single win the check for a leftover video would prove nothing about won levels.
    EXPECT_GT(wins, 0);
}

} // namespace
} // namespace playtest
