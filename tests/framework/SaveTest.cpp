/*
 * Checks that progress and identity survive odd text, unreadable files, failed writes and a killed
 * process. The text tests run the parser and the writer against each other without a game. The
 * fixture tests spoil or block a file in the data folder, launch, and then look at the folder, the
 * log and the loaded state. One rule runs through them: what the game could not read it may move
 * aside or leave alone, but never overwrite.
 */
#include "engine/platform/Files.h"
#include "framework/antiaddiction/Identity.h"
#include "framework/save/EncryptionUtility.h"
#include "framework/save/IFileUtility.h"
#include "framework/startup/Tovelgame.h"
#include "framework/ui/IUISystem.h"
#include "services/crypto/Encoding.h"
#include "tests/framework/FrameworkTest.h"

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VaskFramework {
namespace {

namespace fs = std::filesystem;

const std::string saveFile = "TovelgameData";
const std::string identityFile = "AuthenticationFile";

// The exact text of an untouched save, compared whole, so a new field or a changed default must be
// entered here too. The last line has no line feed after it.
const std::string newGameText =
    "isReadNotice=True\nisReadPhoto=True\nisNeedReadPhoto=True\nBGMIndex=1\nfullTime=0\nsfxVolume=100\nbgmVolume=100\n"
    "AudioEnable=True\nVibrateEnabled=True\nunlockLevelUpperLimit=20\nisSendReview=False\nisSendTiktok=False\n"
    "isShowedReviewNotice=False\nisShowedTwitterNotice=False\nisSendLastReview=False\njumpLevelAdsNum=0\n"
    "levelTipsAdsNum=0\npageLockAdsNum=0\njumpLevelAdsErrorNum=0\nlevelTipsAdsErrorNum=0\npageLockAdsErrorNum=0\n"
    "passLevelNum=0\npageLock=0,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4";

class Save : public FrameworkTest {
protected:
    /// What each of the two files holds before it is spoiled: 73 passed levels, a verified adult.
    static std::string Progress(const std::string& name)
    {
        return name == saveFile ? "passLevelNum=73" : ToIdentityText({adultIdentityId});
    }
};

TEST(SaveText, UnusableValuesKeepTheirDefaults)
{
    // A bad value costs only its own field. BGMIndex fails at 0 and at 6, just outside its range,
    // and 99999999999 overflows a 32-bit integer. A page list that is too short, or has one bad
    // entry, is dropped as a whole and not merged with the default.
    for (const char* text :
         {"", "\n \nnonsense\nunknown=3", "BGMIndex=0", "BGMIndex=6", "passLevelNum=-1", "passLevelNum=3x",
          "passLevelNum=99999999999", "pageLock=0,3", "pageLock=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,x", "fullTime=NaN",
          "sfxVolume=", "unlockLevelUpperLimit=-20"})
        EXPECT_EQ(ToSaveText(FromSaveText(text)), newGameText) << text;
}

TEST(SaveText, ReadsLooseForms)
{
    // A comma serves as a decimal point, and the case of "true" does not matter. Unlike a bad
    // number, an unknown word for a switch does not keep the default: "yes" turns AudioEnable,
    // which starts as True, to false. Of two BGMIndex lines the later wins, and its value ends at
    // the second equals sign, so "5=1" gives 5.
    const SaveDataClass data =
        FromSaveText("fullTime=12,5\nisSendReview=TRUE\nAudioEnable=yes\nBGMIndex=2\nBGMIndex=5=1");
    EXPECT_EQ(data.fullTime, 12.5);
    EXPECT_TRUE(data.isSendReview);
    EXPECT_FALSE(data.AudioEnable);
    EXPECT_EQ(data.BGMIndex, 5);
    // Seven significant digits are written, so 1.23456789E+07 is rounded to 1.234568E+07.
    EXPECT_THAT(ToSaveText(FromSaveText("fullTime=1.23456789E+07")), HasSubstr("fullTime=1.234568E+07\n"));
}

TEST(SaveText, LinesMayEndInACarriageReturn)
{
    SaveDataClass data;
    data.isReadNotice = data.VibrateEnabled = false;
    data.isSendReview = true;
    data.passLevelNum = 73;
    data.pageLock[2] = 3;
    // Written with line feeds, read from the same lines ended in "\r\n": the same text comes back.
    const auto withReturns = [](std::string text) {
        // After the insertion the line feed sits at at + 1, so the search resumes at at + 2; from
        // at + 1 it would find the same one for ever.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.insert(at, "\r");
        return text + "\r\n";
    };
    const std::string save = ToSaveText(data);
    EXPECT_EQ(ToSaveText(FromSaveText(withReturns(save))), save);
    // All three fields are filled, because a carriage return left on any of them would show up in
    // the text written back.
    const std::string identity = ToIdentityText({"1hjnoh0123456789", std::string(32, 'a'), {2024, 6, 7, 12, 0, 0}});
    EXPECT_EQ(ToIdentityText(FromIdentityText(withReturns(identity))), identity);
}

/// Gives the file at `path` contents that the game cannot read; a fault that it returns must live while it is so.
using Spoiling = std::function<std::unique_ptr<FileFault>(const std::string& path)>;

// Builds a file in the form the game reads, Base64 first and then AES. With the game's own key the
// content is therefore good, and only the missing permission can stop the reading.
std::string Cipher(const std::string& text, const std::string& key)
{
    return EncryptionUtility(key).AESEncrypt(ToBase64(text));
}

// Returns 0 when nothing is at the path. A rename keeps the inode number and a copy does not, so
// equal numbers show that the very file was moved. It also works without read permission, which
// stat does not need.
ino_t Inode(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(Save, AFileThatCannotBeReadIsKeptAsideAndNeverWrittenOver)
{
    platform.Prefs().Set(Tovelgame::privacyKey, 1);
    const std::map<std::string, Spoiling> spoilings = {
        {"from another key",
         [](const std::string& path) {
             EXPECT_TRUE(WriteFileAtomically(path, Cipher(Progress(fs::path(path).filename()), "PlumeKite@qorvel")));
             return nullptr;
         }},
        {"a folder in its place",
         [](const std::string& path) {
             fs::create_directories(path + "/inside");
             return nullptr;
         }},
        // The superuser reads it all the same, so for it the file layer refuses as the device would.
        {"without read permission",
         [this](const std::string& path) {
             EXPECT_TRUE(
                 WriteFileAtomically(path, Cipher(Progress(fs::path(path).filename()), options.settings.saveKey)));
             // Mode 0 denies reading even to the owner, while renaming needs rights on the folder
             // alone, so the game can still move the file aside.
             chmod(path.c_str(), 0);
             return geteuid() == 0 ? std::make_unique<FileFault>(path, EACCES) : nullptr;
         }},
    };
    for (const std::string& name : {saveFile, identityFile}) {
        const std::string path = platform.DataFolder() + "/" + name;
        for (const auto& [how, spoil] : spoilings) {
            SCOPED_TRACE(name + " " + how);
            // Two launches at the same second: the second keeps its file beside the first one.
            std::vector<std::pair<std::string, ino_t>> kept;
            for (const std::string suffix : {"", "-2"}) {
                // From the second pass on, a file that the game itself saved is in the way here;
                // remove_all also copes with a folder.
                fs::remove_all(path);
                std::unique_ptr<FileFault> fault = spoil(path);
                // The inode must be noted before the launch, which moves the file away from this
                // path.
                kept.emplace_back(path + ".unreadable-20240605-120000" + suffix, Inode(path));
                Launch();
                // The fault has to last through the launch, but it must be gone before the new
                // file at the same path is saved and read back.
                fault.reset();
                // The blank at the end matters: without it, the name ending in "-2" would also
                // satisfy a search for the plain one.
                EXPECT_THAT(log, HasSubstr("kept it as " + kept.back().first + " "));
                EXPECT_EQ(SaveData().passLevelNum, 0);
                EXPECT_EQ(UI().GetTopUI()->name, "AntiAddictionPanel");

                // Saving afterwards must work and create a new file at the old path, leaving the
                // kept one untouched.
                if (name == saveFile)
                    Archive().SaveFile();
                else
                    GetUtility<IFileUtility>()->SaveFile(name, "current_ai=" + std::string(32, 'a'));
                EXPECT_THAT(ReadPlayerFile(name), HasSubstr(name == saveFile ? "passLevelNum=0" : "current_ai="));
            }
            // Checked after both launches, so a second file that replaced the first under the same
            // name would be noticed.
            for (const auto& [keptPath, inode] : kept)
                EXPECT_EQ(Inode(keptPath), inode) << keptPath;
            // Clears the names for the next way of spoiling, which again expects the first kept
            // file to have no suffix.
            for (const auto& [keptPath, inode] : kept)
                fs::remove_all(keptPath);
        }
        fs::remove(path);
    }
}

TEST_F(Save, AFileThatCanNeitherBeReadNorMovedAsideIsLeftAlone)
{
    platform.Prefs().Set(Tovelgame::privacyKey, 1);
    for (const std::string& name : {saveFile, identityFile}) {
        SCOPED_TRACE(name);
        const std::string path = platform.DataFolder() + "/" + name;
        WritePlayerFile(name, Progress(name));
        {
            // Reading fails with EIO and moving aside with EROFS, so the game has no way to rescue
            // the content.
            const FileFault fault(path, EIO, EROFS);
            Launch();
            EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(path)));
            EXPECT_EQ(SaveData().passLevelNum, 0);
            EXPECT_EQ(UI().GetTopUI()->name, "AntiAddictionPanel");

            // Both files are saved, whichever is blocked. The blocked one must stay as it was,
            // although the game now holds different values in memory.
            SaveData().passLevelNum = 1;
            Archive().SaveFile();
            GetUtility<IFileUtility>()->SaveFile(identityFile, "");
        }
        EXPECT_EQ(ReadPlayerFile(name), Progress(name));
        EXPECT_THAT(log, HasSubstr("Not saved: " + path));
        // Once the device lets it be read, the next launch finds the player's progress.
        Launch();
        if (name == saveFile)
            EXPECT_EQ(SaveData().passLevelNum, 73);
        else
            EXPECT_EQ(UI().GetTopUI()->name, "fangchenmiPanel");
        fs::remove(path);
    }
}

TEST_F(Save, StartingUpRemovesWhatSavesThatWereCutShortLeft)
{
    const std::string folder = platform.DataFolder() + "/";
    const auto leave = [&](const std::string& name, bool isOld) {
        if (!FileExists(folder + name)) {
            ASSERT_TRUE(WriteFileAtomically(folder + name, "half a file"));
        }
        if (isOld)
            fs::last_write_time(folder + name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    };
    // A leftover is the exact name of a player file, a dot and six letters or digits. The other
    // list misses this by one trait each: a longer suffix, five characters, a further ending, a
    // different base name, or being a folder.
    const std::vector<std::string> stale = {saveFile + ".a1B2c3", saveFile + ".ZZZZZZ", identityFile + ".0q9W8e"};
    const std::vector<std::string> others = {
        saveFile + ".unreadable-20240605-120000", // what a file that could not be read is kept under
        saveFile + ".a1B2c",
        saveFile + ".a1B2c3.old",
        saveFile + "X.a1B2c3",
        "notes.a1B2c3",
        saveFile + ".Dir123", // a folder
    };
    fs::create_directory(folder + saveFile + ".Dir123");
    for (const auto& names : {stale, others})
        for (const std::string& name : names)
            leave(name, true);
    // It may be a save of another launch, under way now.
    const std::string fresh = identityFile + ".Fresh1";
    leave(fresh, false);

    LaunchServices();
    for (const std::string& name : stale)
        EXPECT_FALSE(FileExists(folder + name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(FileExists(folder + name)) << name;
    EXPECT_TRUE(FileExists(folder + fresh));
}

TEST_F(Save, LoadingMarksThePassedLevelsAndAResetClearsThem)
{
    WritePlayerFile(saveFile, "passLevelNum=3");
    LaunchServices();
    // The table is bound once by reference, so the reset has to show in this same object.
    const auto& table = Levels().levelDatas();
    // The table counts from 0: three passed levels are the entries 0 to 2, and entry 3 is the
    // first one not passed.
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
    // A rename cannot replace a folder that has something in it. It is made after the launch, so
    // that loading is not disturbed and only the save fails.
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
    // Puts a complete file in place first, so that even a saver killed before its first write
    // leaves something to read.
    save(1);

    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child has saver == 0. It saves 1 and 2 in turn without end and never gets to
        // the checks below.
        for (int count = 0; saver == 0; ++count)
            save(1 + count % 2);
        // The delay grows from 1000 to 15430 microseconds over the 40 rounds, so the kill falls at
        // different points of a save.
        usleep(1000 + round * 370);
        kill(saver, SIGKILL);
        // Waiting makes sure that the child is gone before the file is read, and leaves no zombie
        // behind.
        waitpid(saver, nullptr, 0);

        const SaveDataClass found = FromSaveText(ReadPlayerFile(saveFile));
        // An empty or unreadable file would give the default 0. The page list is the last line, so
        // a file cut short would give fewer entries than 20000.
        ASSERT_THAT(found.passLevelNum, testing::AnyOf(1, 2));
        ASSERT_EQ(found.pageLock.size(), SaveData().pageLock.size());
    }
}

} // namespace

} // namespace VaskFramework
