#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// A command line that cannot be carried out as written.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The command line: a command, then page names and `--option value` pairs in any order.
class Arguments {
public:
    Arguments(int count, char** words);

    std::string command;
    std::vector<std::string> pages;

    bool Has(const std::string& option) const { return options.contains(option); }
    /// Throws a UsageError when it is missing.
    const std::string& Text(const std::string& option) const;
    /// At least `least`.
    int Integer(const std::string& option, int otherwise, int least = 1) const;
    /// Separated by commas; none when the option is missing.
    std::vector<float> Numbers(const std::string& option) const;

private:
    std::map<std::string, std::string> options;
};

} // namespace playtest
