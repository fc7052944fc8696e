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

    /// Prints a line for each page, with what the check returned for its last seed. Returns whether all passed.
    bool Run(const std::function<std::string(const std::string& page, int seed)>& check) const;
};

} // namespace playtest
