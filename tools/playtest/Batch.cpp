/*
 * Runs the check in forked child processes and reports from the parent, so a crash ends only the
 * process of its own page. A child notes its seed and a remark in shared memory, which the parent
 * reads once wait has returned that child. The loop in Run forks while a page is waiting and a job
 * is free, and otherwise waits for a child to end.
 */
#include "tools/playtest/Batch.h"

#include <cstring>
#include <map>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

/// What a child process tells its parent, through shared memory.
struct Progress {
    int seed;
    char remark[1000];

    // Cuts the text to 999 characters; copy returns how many it wrote, which is where the final 0
    // belongs.
    void Remark(std::string_view text) { remark[text.copy(remark, sizeof remark - 1)] = 0; }
};

void Report(const std::string& page, const Progress& progress, int status)
{
    if (status == 0)
        fmt::print("ok\t{}\t{}\n", page, progress.remark);
    else if (WIFSIGNALED(status))
        fmt::print("FAILED\t{}\tseed {}: {}\n", page, progress.seed, strsignal(WTERMSIG(status)));
    else
        fmt::print("FAILED\t{}\tseed {}: {}\n", page, progress.seed, progress.remark);
}

/// Where a page's run stands.
struct PageRun {
    /// The seed its next process starts from.
    int from = 0;
    std::vector<int> failedSeeds;
};

} // namespace

bool Batch::Run(const std::function<std::string(const std::string&, int)>& check) const
{
    // One element more than there are pages, since mmap refuses a length of 0.
    const std::size_t bytes = sizeof(Progress) * (pages.size() + 1);
    auto* progress =
        static_cast<Progress*>(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (progress == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap");

    const int endSeed = firstSeed + seedCount;
    const auto runChild = [&](const std::string& page, Progress& own, int from) {
        try {
            for (int seed = from; seed < endSeed; ++seed) {
                own.seed = seed;
                // Stands until check returns or throws, so it is what remains if the process exits
                // in the middle of a check.
                own.Remark("it crashed; see above");
                own.Remark(check(page, own.seed));
            }
        } catch (const std::exception& error) {
            own.Remark(error.what());
            std::exit(EXIT_FAILURE);
        }
        // The child has to end here, or it would return into the parent's loop and fork children
        // itself.
        std::exit(EXIT_SUCCESS);
    };

    std::vector<PageRun> runs(pages.size(), PageRun{.from = firstSeed});
    // The pages whose process is yet to start, the next at the back; a page that goes on after a failure comes first.
    std::vector<std::size_t> waiting;
    for (std::size_t index = pages.size(); index-- > 0;)
        waiting.push_back(index);
    std::map<pid_t, std::size_t> running;
    std::size_t passed = 0;
    while (!waiting.empty() || !running.empty()) {
        // A fork copies unwritten output too, and the child would print it again on exit.
        std::fflush(stdout);
        const bool starts = !waiting.empty() && std::ssize(running) < jobs;
        int status = 0;
        const pid_t child = starts ? fork() : wait(&status);
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "running a check");
        if (child == 0)
            runChild(pages[waiting.back()], progress[waiting.back()], runs[waiting.back()].from);
        if (starts) {
            running[child] = waiting.back();
            waiting.pop_back();
            continue;
        }
        // Taking the entry out also frees the job for the next fork.
        const std::size_t index = running.extract(child).mapped();
        PageRun& run = runs[index];
        if (status == 0 && run.failedSeeds.empty()) {
            ++passed;
            Report(pages[index], progress[index], status);
            continue;
        }
        if (status != 0) {
            Report(pages[index], progress[index], status);
            run.failedSeeds.push_back(progress[index].seed);
            // With seeds 1 to 5, a failure at 3 sends the page back to start from 4, while a
            // failure at 5 leaves no seed and falls through to the summary.
            if (keepsGoing && progress[index].seed + 1 < endSeed) {
                run.from = progress[index].seed + 1;
                waiting.push_back(index);
                continue;
            }
        }
        // Reached with keepsGoing once the last seed is done, even if that one passed but an
        // earlier one failed.
        if (keepsGoing)
            fmt::print("FAILED\t{}\t{} of {} seeds: {}\n", pages[index], run.failedSeeds.size(), seedCount,
                       fmt::join(run.failedSeeds, " "));
    }
    munmap(progress, bytes);
    return passed == pages.size();
}

} // namespace playtest
