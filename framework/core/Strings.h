#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VaskFramework {

/// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// Without white space at either end, the ideographic and the no-break space included.
std::string_view Trim(std::string_view text);

/// The "key=value" lines of a text, which may end in "\r\n" as well as "\n". A value ends at the next "="; a repeated
/// key keeps its last value.
std::map<std::string, std::string> ParseKeyValueLines(std::string_view text);

/// A flag as files and log lines spell it.
inline const char* FlagText(bool flag)
{
    return flag ? "True" : "False";
}

/// The number that the whole text spells, white space aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    return value;
}

} // namespace VaskFramework
