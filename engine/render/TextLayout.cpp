/*
 * Turns UTF-8 text into characters with positions. The text is decoded and measured first, then
 * LineEnd picks where a line stops and the loop in Of places its characters. Lines are first
 * aligned around x = 0, because the widest is known only at the end; a last shift moves the left
 * edge of the whole to 0.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::u32string_view neverBeginsLine = U"，。、！？：；）》〉」』】”’…—～·％,.!?:;)]}% ";
constexpr std::u32string_view neverEndsLine = U"（《〈「『【“‘([{";
constexpr char32_t firstIdeograph = 0x2E80;
constexpr char32_t replacementCharacter = 0xFFFD;

bool MayBreakBetween(char32_t before, char32_t after)
{
    if (neverBeginsLine.find(after) != neverBeginsLine.npos || neverEndsLine.find(before) != neverEndsLine.npos)
        return false;
    return before == U' ' || before >= firstIdeograph || after >= firstIdeograph;
}

using Characters = std::vector<TextLayout::Character>;

/// One past the last character of the line that begins at `first`.
std::size_t LineEnd(const Characters& characters, std::size_t first, float wrapWidth)
{
    // Keeps a text that just fits from wrapping through the error of summing floats.
    constexpr float rounding = 0.01f;
    float width = 0;
    std::size_t lastBreak = first;
    for (std::size_t index = first; index < characters.size(); ++index) {
        const char32_t code = characters[index].code;
        if (code == U'\n')
            return index + 1;
        if (index > first && MayBreakBetween(characters[index - 1].code, code))
            lastBreak = index;
        width += characters[index].advance;
        // Spaces may hang over the edge. The first character is taken however wide it is, so that
        // the loop in Of moves on. A word without a break is cut where it overflows.
        if (wrapWidth > 0 && width > wrapWidth + rounding && index > first && code != U' ')
            return lastBreak > first ? lastBreak : index;
    }
    return characters.size();
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const Font& font, const Settings& settings)
{
    TextLayout layout;
    Characters& characters = layout.characters;
    for (char32_t code : DecodeUtf8(text))
        characters.push_back({code, {}, code < U' ' ? 0 : font.Advance(code) * settings.fontSize});

    layout.end = {0, -settings.lineHeight / 2};
    for (std::size_t first = 0, last = 0; first < characters.size(); first = last) {
        last = LineEnd(characters, first, settings.wrapWidth);
        // Trailing spaces count towards the width on the last line only; a broken line is aligned
        // without them.
        const bool isBroken = last < characters.size() || characters[last - 1].code == U'\n';
        std::size_t inked = last;
        while (isBroken && inked > first && characters[inked - 1].code <= U' ')
            --inked;
        float width = 0;
        for (std::size_t index = first; index < inked; ++index)
            width += characters[index].advance;
        layout.size.x = std::max(layout.size.x, width);

        layout.end.x = -width * settings.alignment;
        for (std::size_t index = first; index < last; ++index) {
            characters[index].position = layout.end;
            layout.end.x += characters[index].advance;
        }
        if (isBroken)
            layout.end = {0, layout.end.y - settings.lineHeight};
    }
    // With a line height of 20, two lines leave `end.y` at -30, so the height is 10 + 30 = 40. A
    // closing line feed adds a line.
    layout.size.y = settings.lineHeight / 2 - layout.end.y;

    const float shift = layout.size.x * settings.alignment;
    for (Character& character : characters)
        character.position.x += shift;
    layout.end.x += shift;
    return layout;
}

Vec2 TextLayout::Caret(int index) const
{
    index = std::max(index, 0);
    return index < std::ssize(characters) ? characters[index].position : end;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // 0xE4 begins with three ones: its low four bits start the code, and two more bytes are
        // due.
        const int ones = std::countl_one(lead);
        char32_t code = lead & (0x7F >> ones);
        int missing = std::max(ones - 1, 0);
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[at++] & 0x3F);
        // A sequence cut short gives one replacement for the bytes it used, and the byte that
        // broke it is read next as a lead. A single leading one marks a stray continuation byte.
        codes += missing > 0 || ones == 1 || ones > 4 ? replacementCharacter : code;
    }
    return codes;
}

} // namespace engine
