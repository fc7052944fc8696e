#include "tools/playtest/Batch.h"

#include <cstring>
#include <map>
#include <system_error>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

/// What a child process tells its parent, through shared memory.
struct Progress {
    int seed;
    char remark[1000];

    void Remark(std::string_view text) { remark[text.copy(remark, sizeof remark - 1)] = 0; }
};

bool Report(const std::string& page, const Progress& progress, int status)
{
    if (status == 0)
        fmt::print("ok\t{}\t{}\n", page, progress.remark);
    else if (WIFSIGNALED(status))
        fmt::print("FAILED\t{}\tseed {}: {}\n", page, progress.seed, strsignal(WTERMSIG(status)));
    else
        fmt::print("FAILED\t{}\tseed {}: {}\n", page, progress.seed, progress.remark);
    return status == 0;
}

} // namespace

bool Batch::Run(const std::function<std::string(const std::string&, int)>& check) const
{
    const std::size_t bytes = sizeof(Progress) * (pages.size() + 1);
    auto* progress =
        static_cast<Progress*>(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (progress == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap");

    const auto runChild = [&](const std::string& page, Progress& own) {
        try {
            for (int i = 0; i < seedCount; ++i) {
                own.seed = firstSeed + i;
                own.Remark("it crashed; see above");
                own.Remark(check(page, own.seed));
            }
        } catch (const std::exception& error) {
            own.Remark(error.what());
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    };

    std::map<pid_t, std::size_t> running;
    std::size_t passed = 0;
    for (std::size_t next = 0; next < pages.size() || !running.empty();) {
        std::fflush(stdout);
        const bool starts = next < pages.size() && std::ssize(running) < jobs;
        int status = 0;
        const pid_t child = starts ? fork() : wait(&status);
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "running a check");
        if (child == 0)
            runChild(pages[next], progress[next]);
        if (starts) {
            running[child] = next++;
        } else {
            const std::size_t index = running.extract(child).mapped();
            passed += Report(pages[index], progress[index], status);
        }
    }
    munmap(progress, bytes);
    return passed == pages.size();
}

} // namespace playtest
