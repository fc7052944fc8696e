#pragma once

#include "engine/render/Font.h"

#include <string>

namespace engine {

/// Where the characters of a text stand, from the top left of the whole, y up.
struct TextLayout {
    struct Settings {
        float fontSize = 0;
        float lineHeight = 0;
        /// Lines break to stay within it; 0 breaks them at line feeds only.
        float wrapWidth = 0;
        /// 0 for left, 0.5 for centred and 1 for right.
        float alignment = 0;

        bool operator==(const Settings&) const = default;
    };

    struct Character {
        char32_t code = 0;
        /// The left end of the character, in the middle of its line.
        Vec2 position;
        float advance = 0;
    };

    static TextLayout Of(std::string_view text, const Font& font, const Settings& settings);

    /// Where the caret stands before that character, or after the last.
    Vec2 Caret(int index) const;

    std::vector<Character> characters;
    Vec2 end;
    Vec2 size;
};

/// The characters of a UTF-8 text; a malformed byte becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
