/*
 * Steps through the music page from a saved set, checking after each click that the choice is in
 * memory, in the save file and in view, and then that the record turns.
 */
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

TEST_F(ShellTest, TheMusicPageWrapsAroundTheFiveSetsAndSavesEachChoice)
{
    LaunchAt(3, "BGMIndex=1\n");
    Tap("mainpage/main/Panel/btn_music");
    RunSeconds(0.5f);
    ASSERT_THAT(PanelNames(), ElementsAre("mainpage", "musicPage"));

    const struct {
        const char* button;
        int set;
    } clicks[] = {{"Btn_Previous", 5}, {"Btn_Next", 1}, {"Btn_Next", 2}};
    for (const auto& click : clicks) {
        Tap(std::string("musicPage/") + click.button);
        RunSeconds(0.5f);
        EXPECT_EQ(SaveData().BGMIndex, click.set);
        EXPECT_THAT(SavedText(), HasSubstr(fmt::format("BGMIndex={}\n", click.set)));
        EXPECT_EQ(Find(fmt::format("musicPage/bgMask/Pic0{}", click.set))->AnchoredPosition().x, 0);
    }

    const Ref<Node> record = Find("musicPage/bgMask/Pic02");
    const float angle = record->Angle(Space::Local);
    RunSeconds(1);
    // At 50 steps a second, 0.4 degrees each make 20; the tolerance of 0.5 allows one step more or
    // less.
    EXPECT_NEAR(DeltaAngle(angle, record->Angle(Space::Local)), 20, 0.5f) << "0.4 degrees a physics step";

    Tap("musicPage/title/btnback");
    RunSeconds(0.2f);
    EXPECT_THAT(PanelNames(), ElementsAre("mainpage"));
}

} // namespace
} // namespace game
