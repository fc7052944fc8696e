/*
 * Cuts the text of sound files into lines, words and settings, and turns words into checked
 * values. ReadLines drives the reading: it strips comments and hands each remaining line to a
 * callback, which can use the other functions. These throw a Mistake, which knows no position;
 * ReadLines catches it and adds the file and line.
 */
#include "tools/pack/sound/Words.h"

#include "tools/pack/sound/Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace pack::sound {
namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

} // namespace

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    // getline yields no piece after a final separator, so one more is added: "a,b," gives "a", "b"
    // and "", and an empty text gives one empty piece.
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(Trimmed(piece));
    return pieces;
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::pair<std::string, std::string> Halves(const std::string& text, char separator)
{
    const size_t at = text.find(separator);
    if (at == text.npos)
        throw Mistake(fmt::format("expected '{}' in '{}'", separator, text));
    return {Trimmed(text.substr(0, at)), Trimmed(text.substr(at + 1))};
}

float Number(const std::string& word, float low, float high)
{
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end must be reached, so "3x" is refused. The range test is negated so that NaN, which
    // from_chars accepts, fails it too.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= low && value <= high))
        throw Mistake(fmt::format("'{}' is not a number from {} to {}", word, low, high));
    return value;
}

std::optional<int> Key(const std::string& word)
{
    if (word.size() < 2 || word.size() > 3 || word[0] < 'A' || word[0] > 'G' || word.back() < '0' || word.back() > '8')
        return {};
    // A letter's place in the string is its semitone above C: C4 is 0 + 12 * 5 = 60, and Bb5 is 11
    // + 12 * 6 - 1 = 82.
    const int natural = std::string_view("C D EF G A B").find(word[0]) + 12 * (word.back() - '0' + 1);
    if (word.size() == 2)
        return natural;
    if (word[1] == '#' || word[1] == 'b')
        return natural + (word[1] == '#' ? 1 : -1);
    return {};
}

std::string ClipName(const std::string& word)
{
    if (word.empty() || word.find_first_of(" \t/\\{}") != word.npos)
        throw Mistake(fmt::format("'{}' cannot name a clip", word));
    return word;
}

void Apply(const std::string& word, std::initializer_list<Setting> settings)
{
    const auto [name, value] = Halves(word, '=');
    const auto setting = std::ranges::find(settings, name, &Setting::name);
    if (setting == settings.end())
        throw Mistake(fmt::format("unknown setting '{}'", name));
    // `value` is a reference, so this writes to the caller's variable although the list itself is
    // constant.
    setting->value = Number(value, setting->low, setting->high);
}

void ReadLines(const std::string& file, const std::string& text,
               const std::function<void(const std::string&, int)>& read)
{
    int number = 0;
    for (const std::string& whole : Split(text, '\n')) {
        // Blank and comment lines count as well, since Split keeps empty pieces. The blank put in
        // front below lets a '#' at the very start open a comment, and makes the position found
        // that of the '#' in `whole`.
        ++number;
        // A '#' inside a word is a sharp.
        const std::string line = Trimmed(whole.substr(0, (" " + whole).find(" #")));
        try {
            if (!line.empty())
                read(line, number);
        } catch (const Mistake& mistake) {
            throw Error(file, number, mistake.what());
        }
    }
}

} // namespace pack::sound
