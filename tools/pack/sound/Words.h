#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack::sound {

/// What is wrong with the line being read; whoever knows the file and the line turns it into an Error.
using Mistake = std::invalid_argument;

/// The trimmed pieces between separators, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator);
std::vector<std::string> Words(const std::string& text);
/// The trimmed texts before and after the first `separator`, which must be there.
std::pair<std::string, std::string> Halves(const std::string& text, char separator);
float Number(const std::string& word, float low, float high);
/// The MIDI key of a note name such as C4, F#3 or Bb5.
std::optional<int> Key(const std::string& word);
/// Returns `word` if it can name a clip.
std::string ClipName(const std::string& word);

/// A number that `name=value` may set, with its bounds.
struct Setting {
    const char* name;
    float& value;
    float low, high;
};

/// Carries out one `name=value`.
void Apply(const std::string& word, std::initializer_list<Setting> settings);

/// Calls `read` with each line that holds more than a comment, and its number. A Mistake leaves as an Error.
void ReadLines(const std::string& file, const std::string& text,
               const std::function<void(const std::string&, int)>& read);

} // namespace pack::sound
