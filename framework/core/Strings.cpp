/*
 * Splits and trims text and reads key=value lines, working on bytes.
 */
#include "framework/core/Strings.h"

namespace VaskFramework {

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starts with one empty piece, so an empty text gives one piece, and "a,,b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string_view Trim(std::string_view text)
{
    static constexpr std::string_view blanks[] = {" ", "\t", "\r", "\n", "\v", "\f", "\u00A0", "\u3000"};
    // Repeats until a pass removes nothing, since blanks may be mixed: of " \t x" the first pass
    // leaves " x" and the second "x".
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (std::string_view blank : blanks) {
            if (text.starts_with(blank))
                text.remove_prefix(blank.size());
            if (text.ends_with(blank))
                text.remove_suffix(blank.size());
        }
    }
    return text;
}

std::map<std::string, std::string> ParseKeyValueLines(std::string_view text)
{
    std::map<std::string, std::string> values;
    for (std::string line : Split(text, '\n')) {
        if (line.ends_with('\r'))
            line.pop_back();
        // "a=" gives two pieces and stores an empty value; a line without "=" gives one and is
        // skipped.
        if (const auto pieces = Split(line, '='); pieces.size() >= 2)
            values[pieces[0]] = pieces[1];
    }
    return values;
}

} // namespace VaskFramework
