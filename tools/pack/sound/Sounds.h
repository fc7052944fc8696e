#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pack::sound {

/// A mistake in a recipe or a score. `what()` reads "file:line: cause".
struct Error : std::runtime_error {
    Error(const std::string& file, int line, const std::string& cause)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + cause), file(file), line(line), cause(cause)
    {
    }

    std::string file;
    int line;
    std::string cause;
};

/// A finished sound: the `clip` asset "audioclips/" + name, with the field `seconds` and these bytes.
struct PackedClip {
    std::string name;
    int line = 0; ///< Where the source defines it.
    double seconds = 0;
    std::string bytes;
};

/// Makes every clip of a `*.sounds` or `*.music` file, given its name and its text; throws Error.
/// The result depends on the text alone, and several threads may call this at once.
std::vector<PackedClip> Compile(const std::string& file, const std::string& text);

/// The clip as the game will hear it, as the contents of a WAV file.
std::string ToWav(const PackedClip& clip);

} // namespace pack::sound
