#include "engine/platform/Files.h"
#include "tests/framework/FrameworkTest.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace VaskFramework {
namespace {

using Save = FrameworkTest;

const std::string saveFile = "TovelgameData";
const std::string newGameText =
    "isReadNotice=True\nisReadPhoto=True\nisNeedReadPhoto=True\nBGMIndex=1\nfullTime=0\nsfxVolume=100\nbgmVolume=100\n"
    "AudioEnable=True\nVibrateEnabled=True\nunlockLevelUpperLimit=20\nisSendReview=False\nisSendTiktok=False\n"
    "isShowedReviewNotice=False\nisShowedTwitterNotice=False\nisSendLastReview=False\njumpLevelAdsNum=0\n"
    "levelTipsAdsNum=0\npageLockAdsNum=0\njumpLevelAdsErrorNum=0\nlevelTipsAdsErrorNum=0\npageLockAdsErrorNum=0\n"
    "passLevelNum=0\npageLock=0,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4";

TEST(SaveText, UnusableValuesKeepTheirDefaults)
{
    for (const char* text :
         {"", "\n \nnonsense\nunknown=3", "BGMIndex=0", "BGMIndex=6", "passLevelNum=-1", "passLevelNum=3x",
          "passLevelNum=99999999999", "pageLock=0,3", "pageLock=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,x", "fullTime=NaN",
          "sfxVolume=", "unlockLevelUpperLimit=-20"})
        EXPECT_EQ(ToSaveText(FromSaveText(text)), newGameText) << text;
}

TEST(SaveText, ReadsLooseForms)
{
    const SaveDataClass data =
        FromSaveText("fullTime=12,5\nisSendReview=TRUE\nAudioEnable=yes\nBGMIndex=2\nBGMIndex=5=1");
    EXPECT_EQ(data.fullTime, 12.5);
    EXPECT_TRUE(data.isSendReview);
    EXPECT_FALSE(data.AudioEnable);
    EXPECT_EQ(data.BGMIndex, 5);
    EXPECT_THAT(ToSaveText(FromSaveText("fullTime=1.23456789E+07")), HasSubstr("fullTime=1.234568E+07\n"));
}

TEST_F(Save, LoadingMarksThePassedLevelsAndAResetClearsThem)
{
    WritePlayerFile(saveFile, "passLevelNum=3");
    LaunchServices();
    const auto& table = Levels().levelDatas();
    EXPECT_TRUE(table.At(2).IsPass && table.At(2).IsAvaliable);
    EXPECT_FALSE(table.At(3).IsPass);

    Archive().ClearAllSave();
    EXPECT_FALSE(table.At(0).IsPass || table.At(1).IsAvaliable);
    EXPECT_TRUE(table.At(0).IsAvaliable);
    EXPECT_EQ(ReadPlayerFile(saveFile), newGameText);
}

TEST_F(Save, AFailedWriteIsLogged)
{
    LaunchServices();
    std::filesystem::create_directories(platform.DataFolder() + "/" + saveFile + "/in the way");
    Archive().SaveFile();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(saveFile)));
    EXPECT_THAT(log, Not(HasSubstr("保存在")));
}

TEST_F(Save, AProcessKilledWhileSavingLeavesTheOldOrTheNewFile)
{
    LaunchServices();
    // A long file makes the writing take up most of the saver's time.
    SaveData().pageLock.resize(20000);
    const auto save = [](int passed) {
        SaveData().passLevelNum = passed;
        Archive().SaveFile();
    };
    save(1);

    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int count = 0; saver == 0; ++count)
            save(1 + count % 2);
        usleep(1000 + round * 370);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const SaveDataClass found = FromSaveText(ReadPlayerFile(saveFile));
        ASSERT_THAT(found.passLevelNum, testing::AnyOf(1, 2));
        ASSERT_EQ(found.pageLock.size(), SaveData().pageLock.size());
    }
}

} // namespace

} // namespace VaskFramework
