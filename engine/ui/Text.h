#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <array>

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Words in its node's rectangle, which they may overflow. Characters are counted as code points.
class Text : public Graphic {
public:
    Text();

    /// UTF-8.
    std::string text;
    /// Null for the default font.
    FontPtr font;
    float fontSize = 56;
    /// As a share of the font size.
    float lineHeight = 1.35f;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width, if it has one.
    bool wrap = true;
    bool bold = false;
    /// The width of a line around each character.
    float outline = 0;
    Color outlineColor;

    /// The size of the words as they are broken now.
    Vec2 PreferredSize() const { return Layout().size; }
    int CharacterCount() const { return std::ssize(Layout().characters); }
    /// False for spaces and line feeds.
    bool IsVisible(int character) const;
    /// How far each corner of a character is moved from its place, counter-clockwise from the bottom left.
    /// A change of the text puts them back.
    std::array<Vec2, 4>& CornerShifts(int character);
    /// In the node's space, the middle of a caret that stands before that character, or after the last.
    Vec2 CaretPosition(int character) const { return Origin() + Layout().Caret(character); }
    /// The place of the caret that is nearest to a point of the node's space.
    int CaretAt(Vec2 point) const;

    void Draw(Painter& painter) const override;
    Bounds LocalBounds() const override;
    void Describe(Fields& fields) override;

private:
    /// A layout, with what it was made from.
    struct Cache {
        std::string text;
        FontPtr font;
        TextLayout::Settings settings;
        TextLayout layout;
        std::vector<std::array<Vec2, 4>> shifts;
    };

    const TextLayout& Layout() const;
    /// The top left of the words.
    Vec2 Origin() const;
    void DrawGlyphs(Painter& painter, GlyphStyle style, Color ink) const;

    mutable Cache cache;
};

} // namespace engine
