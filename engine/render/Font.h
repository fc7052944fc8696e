#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace engine {

/// How a glyph is rasterised, in pixels.
struct GlyphStyle {
    int size = 0;
    bool bold = false;
    /// When above 0, the glyph is grown by this much all round.
    int outline = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// A white picture of a character on a page that it shares with others.
struct Glyph {
    /// Has no texture for a character without ink.
    Picture picture;
    /// From the pen on the baseline, as shares of the font size.
    Rect box;
};

/// A typeface. Its measures are shares of the font size and do not depend on the resolution.
class Font {
public:
    static constexpr std::string_view defaultPath = "fonts/WenKai";
    /// From the middle of a line down to its baseline, which centres Chinese characters in the line.
    static constexpr float baselineDrop = 0.36f;

    /// Throws when the bytes are not a font file.
    explicit Font(const AssetData& file);
    ~Font();

    static constexpr std::string_view assetKind = "font";
    static std::shared_ptr<Font> Decode(const AssetData& data, std::string_view path);
    /// The scene's font for texts that name none; null when it is missing.
    static std::shared_ptr<Font> Default();

    float Advance(char32_t character) const;
    Glyph Rasterize(char32_t character, GlyphStyle style) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

using FontPtr = std::shared_ptr<Font>;

} // namespace engine
