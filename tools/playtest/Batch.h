#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// Runs a check on pages with a range of seeds, each page in a process of its own, so that even a crash is reported
/// with its page and seed.
struct Batch {
    std::vector<std::string> pages;
    int firstSeed = 1;
    int seedCount = 1;
    int jobs = 1;
    /// A page that fails a seed goes on with the next one, in a new process, instead of stopping there.
    bool keepsGoing = false;

    /// Prints a line for each page, with what the check returned for its last seed, and with keepsGoing a line for
    /// each seed that failed on the way. Returns whether all passed.
    bool Run(const std::function<std::string(const std::string& page, int seed)>& check) const;
};

} // namespace playtest
