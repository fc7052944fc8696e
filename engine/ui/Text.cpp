/*
 * Lays out a string and draws it glyph by glyph, with an optional outline beneath. Layout()
 * rebuilds the cache when the text, font or settings differ from those it was made from, and the
 * measuring and caret methods go through it. DrawGlyphs reads the cache directly, so Draw must
 * call Layout() first.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

/// Glyphs are rasterised somewhat finer than they are shown, which keeps them sharp between pixels, and in two sizes
/// to the octave, so that a growing text does not need new ones in every frame.
int RasterSize(float shownPixels)
{
    constexpr float oversampling = 1.3f, smallest = 16, largest = 256;
    const float wanted = shownPixels > 0 ? Clamp(shownPixels * oversampling, smallest, largest) : smallest;
    // Rounds the exponent up to the next half: 40 shown pixels want 52, whose log2 of about 5.7
    // becomes 6, giving 64.
    return static_cast<int>(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
}

template <class Alignment>
float ShareOf(Alignment alignment)
{
    // Relies on the enumerators' order: 0, 1, 2 become 0, 0.5, 1.
    return static_cast<int>(alignment) / 2.f;
}

} // namespace

REGISTER_COMPONENT(Text);

Text::Text()
{
    color = Color::Rgb(0x3D3547);
    catchesPointer = false;
}

bool Text::IsVisible(int character) const
{
    const char32_t code = Layout().characters.at(character).code;
    return code > U' ' && code != U'\u3000';
}

std::array<Vec2, 4>& Text::CornerShifts(int character)
{
    // Brings the cache up to date before indexing. The returned reference points into it, so it
    // must not be kept across a change that causes a new layout.
    Layout();
    return cache.shifts.at(character);
}

int Text::CaretAt(Vec2 point) const
{
    const auto miss = [&](int caret) {
        const Vec2 offset = glm::abs(CaretPosition(caret) - point);
        // Pairs compare height first, so the nearest line wins before the nearest place in it: a
        // miss of (0, 200) beats (5, 0). On a tie the earlier caret stays.
        return std::pair(offset.y, offset.x);
    };
    int nearest = 0;
    for (int caret = 1; caret <= CharacterCount(); ++caret)
        if (miss(caret) < miss(nearest))
            nearest = caret;
    return nearest;
}

void Text::Draw(Painter& painter) const
{
    // Testing the font size first also protects the division by it below.
    if (fontSize <= 0 || Layout().characters.empty() || !painter.Shows(LocalBounds()))
        return;
    const int size = RasterSize(fontSize * painter.PixelsPerUnit());
    // Converts the outline to raster pixels: 4 units at font size 56 and raster size 64 are 4.57,
    // rounded to 5.
    const int outlinePixels = std::clamp<int>(std::lround(outline / fontSize * size), 1, size / 2);
    // The outline takes the text's alpha but not its colour.
    painter.tint = Color().WithAlpha(painter.tint.a);
    // All outlines are drawn before any ink, so that none covers a neighbouring character. The ink
    // is then opaque, as the tint already carries the alpha.
    if (outline > 0)
        DrawGlyphs(painter, {size, bold, outlinePixels}, outlineColor);
    DrawGlyphs(painter, {size, bold}, color.WithAlpha(1));
}

void Text::DrawGlyphs(Painter& painter, GlyphStyle style, Color ink) const
{
    constexpr std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    const Vec2 origin = Origin() - Vec2(0, Font::baselineDrop * fontSize);
    for (std::size_t index = 0; index < cache.layout.characters.size(); ++index) {
        const TextLayout::Character& character = cache.layout.characters[index];
        // Spaces get an empty glyph and are skipped, but still count in `index`, which keeps the
        // shifts matched to their characters.
        const Glyph glyph = character.code > U' ' ? cache.font->Rasterize(character.code, style) : Glyph();
        if (!glyph.picture.texture)
            continue;
        std::array<Vertex, 4> corners;
        for (int corner = 0; corner < 4; ++corner) {
            // Corners run (0,0), (1,0), (1,1), (0,1), the same order as the shifts; the two
            // triangles share the diagonal from 0 to 2.
            const Vec2 uv(corner == 1 || corner == 2, corner >= 2);
            const Vec2 place = origin + character.position + (glyph.box.min + uv * glyph.box.Size()) * fontSize;
            corners[corner] = {{place + cache.shifts[index][corner], 0}, uv, ink};
        }
        painter.Triangles(glyph.picture, corners, indices);
    }
}

Bounds Text::LocalBounds() const
{
    const Vec2 origin = Origin(), size = PreferredSize();
    return Bounds::Of(Rect{origin - Vec2(0, size.y), origin + Vec2(size.x, 0)}.Grown(fontSize / 2 + outline));
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("text", text);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("lineHeight", lineHeight);
    fields("align", align, {"left", "centre", "right"});
    fields("verticalAlign", verticalAlign, {"top", "middle", "bottom"});
    fields("wrap", wrap);
    fields("bold", bold);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
}

const TextLayout& Text::Layout() const
{
    const FontPtr used = font ? font : Font::Default();
    const TextLayout::Settings settings{fontSize, fontSize * lineHeight, wrap ? node->Size().x : 0, ShareOf(align)};
    // Without any font the previous layout is kept, which is empty at first.
    if (used && (text != cache.text || used != cache.font || settings != cache.settings)) {
        cache = {text, used, settings, TextLayout::Of(text, *used, settings)};
        // The new cache has no shifts, so this fills in zeros, one set per character; a changed
        // font or setting therefore resets them too.
        cache.shifts.resize(cache.layout.characters.size());
    }
    return cache.layout;
}

Vec2 Text::Origin() const
{
    const Rect rect = node->LocalRect();
    // Negative when the words overflow: 140 wide in a rectangle of 100, centred, they start 20 to
    // the left of it.
    const Vec2 room = rect.Size() - PreferredSize();
    return {rect.min.x + room.x * ShareOf(align), rect.max.y - room.y * ShareOf(verticalAlign)};
}

} // namespace engine
