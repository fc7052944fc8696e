#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tools/playtest/Batch.h"

namespace playtest {
namespace {

/// Seed 2 fails, seed 3 kills its process, seed 4 fails; the others pass.
std::string Flawed(const std::string&, int seed)
{
    if (seed == 2 || seed == 4)
        throw std::runtime_error("no win");
    if (seed == 3)
        std::abort();
    return "won";
}

// A batch stops a page at its first failing seed, unless it is asked to go on: then every seed is run, a crash
// included, each failure is reported as it comes, and the page ends with the list of its failed seeds.
TEST(Batch, StopsAtTheFirstFailureOrGoesOnPastEach)
{
    struct Case {
        bool keepsGoing;
        std::string output;
    };
    const Case cases[] = {
        {false, "ok\tsound\twon\nFAILED\tflawed\tseed 2: no win\n"},
        {true, "ok\tsound\twon\nFAILED\tflawed\tseed 2: no win\nFAILED\tflawed\tseed 3: Aborted\n"
               "FAILED\tflawed\tseed 4: no win\nFAILED\tflawed\t3 of 5 seeds: 2 3 4\n"},
    };
    for (const Case& run : cases) {
        const Batch batch{.pages = {"sound", "flawed"}, .seedCount = 5, .jobs = 1, .keepsGoing = run.keepsGoing};
        testing::internal::CaptureStdout();
        const bool passed = batch.Run([](const std::string& page, int seed) {
            return page == "sound" ? std::string("won") : Flawed(page, seed);
        });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), run.output);
        EXPECT_FALSE(passed);
    }
    const Batch sound{.pages = {"sound"}, .seedCount = 3, .keepsGoing = true};
    testing::internal::CaptureStdout();
    EXPECT_TRUE(sound.Run([](const std::string&, int) { return std::string("won"); }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ok\tsound\twon\n");
}

} // namespace
} // namespace playtest
