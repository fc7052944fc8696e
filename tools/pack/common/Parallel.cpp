/*
 * Spreads numbered calls over threads, the caller's included, which draw indices from one shared
 * counter.
 */
#include "tools/pack/common/Parallel.h"

#include <atomic>
#include <fmt/format.h>
#include <thread>
#include <vector>

namespace pack {

void InParallel(size_t count, int jobs, const std::function<void(size_t)>& work)
{
    // A slot per index needs no lock and keeps the errors in order of index.
    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };
    std::vector<std::jthread> threads;
    for (int job = 1; job < jobs; ++job)
        threads.emplace_back(drain);
    drain();
    // Destroying the threads joins them; until then `errors` may still be written.
    threads.clear();

    std::erase(errors, "");
    if (!errors.empty())
        throw std::runtime_error(fmt::to_string(fmt::join(errors, "\n")));
}

} // namespace pack
