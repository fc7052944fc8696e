/*
 * Checks what a game asks of its platform: files that are replaced whole, preferences and a device
 * id that last, addresses, calendar dates and the pacing of steps. The file tests work in a folder
 * below the scripted platform's data folder and look at the result on the disk itself. Where a
 * failure is needed they bring it about for real, with a limit on file size or with permissions.
 */
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ScriptedPlatform.h"
#include "tests/support/SceneTest.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class PlatformTest : public SceneTest {
protected:
    ScriptedPlatform platform;
    const std::string folder = platform.DataFolder() + "/made/here";
    const std::string file = folder + "/save";
};

TEST_F(PlatformTest, FilesAreReplacedWholeAndKeptPrivate)
{
    EXPECT_EQ(ReadFile(file), std::nullopt);
    ASSERT_TRUE(WriteFileAtomically(file, std::string(40000, 'x')));
    EXPECT_EQ(ReadFile(file)->size(), 40000u);
    // Much shorter than what it replaces, so a leftover of the old content would show.
    ASSERT_TRUE(WriteFileAtomically(file, "短"));
    EXPECT_EQ(ReadFile(file), "短");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

TEST_F(PlatformTest, AWriteThatFailsHalfwayIsReportedAndLeavesTheOldFile)
{
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{100, usual.rlim_max};
    // Going over the limit raises this signal, which by default ends the process; ignored, it lets
    // the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = WriteFileAtomically(file, std::string(1000, 'x'));
    // Put back before the checks below, whose own output may go to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    // A message written to stderr under the limit may have failed and left its error flag set.
    std::clearerr(stderr);

    EXPECT_FALSE(written);
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_EQ(ReadFile(file), "old");
    // The old file is the one entry, so the unfinished copy has been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(PlatformTest, AFileWithoutReadPermissionIsThereUnreadableAndCanBeKeptAside)
{
    ASSERT_TRUE(WriteFileAtomically(file, "progress"));
    chmod(file.c_str(), 0);
    // Permission bits stop anyone but the superuser, so for it a child that is nobody tries.
    constexpr uid_t nobody = 65534;
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        // The folders change hands as well: they are open to their owner alone, and the child must
        // pass through them and rename inside.
        for (const std::string& path : {platform.DataFolder(), platform.DataFolder() + "/made", folder, file})
            ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0) << path;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, since after giving up the user the child may no longer change it.
        if (isRoot && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        // The order matters: errno is looked at right after the read that sets it.
        const bool unreadable = FileExists(file) && !ReadFile(file) && errno == EACCES;
        const auto kept = KeepAside(file, "unreadable");
        // Leaves at once, without running the test framework's ending a second time in the child.
        _exit(unreadable && kept == file + ".unreadable" && !FileExists(file) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(PlatformTest, PreferencesAndTheDeviceIdOutliveALaunch)
{
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    std::string id;
    {
        // The block ends the first launch, so the second has to find the values on the disk.
        DesktopPlatform first("game");
        EXPECT_FALSE(first.Prefs().Has("Agreed to it"));
        first.Prefs().Set("Agreed to it", 0);
        id = first.DeviceId();
    }
    // With the desktop platform gone, the scripted one is current again.
    EXPECT_EQ(&Platform::Current(), &platform);
    // What writes that were cut short left goes at the next launch.
    const std::vector<std::string> leftovers = {folder + "/game/preferences.Ab12Cd", folder + "/game/device-id.Ab12Cd"};
    for (const std::string& leftover : leftovers) {
        ASSERT_TRUE(WriteFileAtomically(leftover, "half"));
        fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    DesktopPlatform second("game");
    EXPECT_EQ(second.DataFolder(), folder + "/game");
    // The stored 0 differs from the fallback 7, so a value that was lost would be noticed.
    EXPECT_EQ(second.Prefs().Get("Agreed to it", 7), 0);
    EXPECT_EQ(second.DeviceId(), id);
    EXPECT_EQ(id.size(), 32u);
    for (const std::string& leftover : leftovers)
        EXPECT_FALSE(FileExists(leftover)) << leftover;
}

TEST_F(PlatformTest, OnlyAddressesAreOpened)
{
    // A colon is not enough: "./a:b" has characters before it that no scheme may have, and ":x"
    // has nothing there.
    for (const char* address : {"", "--help", "/etc/passwd", "./a:b", ":x", "https://example.org/?a=1", "app1://user"})
        platform.OpenAddress(address);
    EXPECT_THAT(platform.openedAddresses, ElementsAre("https://example.org/?a=1", "app1://user"));
}

TEST(DateTimeTest, FollowsTheCalendar)
{
    const DateTime eve{2024, 2, 28, 23, 59, 59};
    EXPECT_EQ(eve.PlusSeconds(1), (DateTime{2024, 2, 29}));
    EXPECT_EQ(eve.DayOfWeek(), Weekday::Wednesday);
    EXPECT_FALSE((DateTime{2023, 2, 29}.IsValid()));
}

TEST(FramePacerTest, KeepsRealTimeOnAnyDisplayAndCapsAHitch)
{
    for (const int rate : {30, 59, 60, 75, 120, 144, 240}) {
        FramePacer pacer(1.0 / 120);
        int frames = 0;
        for (int refresh = 0; refresh < rate * 10; ++refresh) {
            // Refreshes come half a millisecond late and early by turns, which cancels out over
            // the ten seconds.
            const int due = pacer.Advance(1.0 / rate + (refresh % 2 ? 0.0005 : -0.0005));
            // Where the rate divides 120, the jitter must not show: at 60 a refresh gets two
            // steps, not one and then three.
            if (120 % rate == 0) {
                ASSERT_EQ(due, 120 / rate) << rate;
            }
            frames += due;
        }
        EXPECT_NEAR(frames, 1200, 1) << rate;
        EXPECT_EQ(pacer.Advance(5), FramePacer::maxCatchUp);
        // Five seconds are 600 steps; what goes beyond the cap is dropped and not owed later.
        EXPECT_EQ(pacer.Advance(0), 0);
    }
}

} // namespace
} // namespace engine
