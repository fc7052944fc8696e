/*
 * Follows a launch from the privacy panel to the health notice, and the ways in which it can stop
 * early. Consent comes first: systems are built and files written only after it. A bad level table
 * ends the game, while a bad language table is reported and the start goes on.
 */
#include "framework/core/SceneLayout.h"
#include "framework/localization/ILocalizationSystem.h"
#include "tests/framework/FrameworkTest.h"

#include <filesystem>

namespace VaskFramework {
namespace {

using StartUp = FrameworkTest;

TEST_F(StartUp, FirstLaunchLeadsToTheHealthNoticeAndTheNextGoesStraightThere)
{
    Launch();
    // Before consent no system may exist yet, so the timer system stands in for the rest.
    EXPECT_FALSE(GetSystem<ITimerSystem>());
    Tap("PrivacyPanel/Window/BtnAgree");
    EXPECT_FALSE(Find("PrivacyPanel"));

    // The full-width blank, the quote and the leading blank in the number must not keep a real
    // player out.
    Type("AntiAddictionPanel/Board/UserName", "　张\"小明 ");
    Type("AntiAddictionPanel/Board/IdNum", " 11010519491231002X");
    Tap("AntiAddictionPanel/Board/BtnSubmit");
    ASSERT_TRUE(RunUntil([&] { return Find("fangchenmiPanel") && !Find("LoadMask"); }, 1));
    EXPECT_THAT(PanelNames(), ElementsAre("AntiAddictionPanel", "fangchenmiPanel"));

    Launch();
    // The stored consent and identity let this launch skip both earlier panels.
    EXPECT_THAT(PanelNames(), ElementsAre("fangchenmiPanel"));
    EXPECT_THAT(log, Not(HasSubstr(std::string(missingAssetWarning))));
}

TEST_F(StartUp, RefusingTheTermsQuitsAndStoresNothing)
{
    Launch();
    Tap("PrivacyPanel/Window/BtnDeny");
    EXPECT_TRUE(platform.IsQuitting());
    EXPECT_TRUE(std::filesystem::is_empty(platform.DataFolder()));
}

TEST_F(StartUp, ABadLevelTableEndsItWithOneLineAndNoFile)
{
    // Empty text, a list in place of an object, and two entries with unusable or incomplete
    // fields. Each must give exactly one error and leave the data folder empty.
    for (const char* table : {"", "[]", R"({"100001": {"UI": true}})", R"({"100002": {"Page": "A"}})"}) {
        ReplaceText("configfile/check", table);
        Launch();
        Tap("PrivacyPanel/Window/BtnAgree");
        EXPECT_TRUE(game->HasFailed() && platform.IsQuitting()) << table;
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("level table")));
        EXPECT_TRUE(std::filesystem::is_empty(platform.DataFolder()));
    }
}

TEST_F(StartUp, ABadLanguageTableOnlyLeavesTheTextsAsTheyAre)
{
    // A lone brace is cut-off JSON. The dictionary stays empty, but the system itself is still
    // there to be asked.
    ReplaceText("configfile/NewLocalization", "{");
    LaunchServices();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Invalid JSON format: ")));
    EXPECT_THAT(GetSystem<ILocalizationSystem>()->languageDict(), IsEmpty());
}

} // namespace

} // namespace VaskFramework
