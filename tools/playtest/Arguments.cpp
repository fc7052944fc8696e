/*
 * Sorts the words of a command line into a command, page names and an option map, and turns option
 * values into numbers on request. The constructor checks option names against two tables, so a new
 * option must be entered in one of them. Whether a value is a number is found out only in Integer
 * and Numbers.
 */
#include "tools/playtest/Arguments.h"

#include <algorithm>
#include <charconv>
#include <ranges>

namespace playtest {
namespace {

constexpr std::string_view switches[] = {"--colliders", "--draw", "--keep-going", "--verbose"};
constexpr std::string_view valued[] = {"--after-random", "--at",      "--data", "--frames", "--jobs",   "--out",
                                       "--passes",       "--seconds", "--seed", "--seeds",  "--things", "--width"};

template <class Number>
Number Parse(const std::string& option, std::string_view text)
{
    Number number{};
    // from_chars stops at the first character it cannot use, so "12x" parses without an error and
    // only the comparison with the end rejects it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(option + " takes a number");
    return number;
}

} // namespace

Arguments::Arguments(int count, char** words) : command(count > 1 ? words[1] : "")
{
    // Word 0 is the program and word 1 the command. A valued option takes the next word whatever
    // it looks like, and ++i keeps that word from being read again.
    for (int i = 2; i < count; ++i) {
        const std::string word = words[i];
        if (!word.starts_with("--"))
            pages.push_back(word);
        else if (std::ranges::count(switches, word) > 0)
            options[word] = "";
        else if (std::ranges::count(valued, word) == 0)
            throw UsageError("there is no option " + word);
        else
            options[word] = ++i < count ? words[i] : throw UsageError(word + " needs a value");
    }
}

const std::string& Arguments::Text(const std::string& option) const
{
    return Has(option) ? options.at(option) : throw UsageError(command + " needs " + option);
}

int Arguments::Integer(const std::string& option, int otherwise, int least) const
{
    const int number = Has(option) ? Parse<int>(option, Text(option)) : otherwise;
    // The default has to reach the least value too.
    return number >= least ? number : throw UsageError(option + " is too small");
}

std::vector<float> Arguments::Numbers(const std::string& option) const
{
    // "1,2.5" gives 1 and 2.5; the empty part in "1,,2" throws.
    std::vector<float> numbers;
    if (Has(option))
        for (const auto part : std::views::split(Text(option), ','))
            numbers.push_back(Parse<float>(option, {part.begin(), part.end()}));
    return numbers;
}

} // namespace playtest
