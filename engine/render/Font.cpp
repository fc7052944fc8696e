/*
 * Rasterises characters with FreeType and keeps the results on shared pages. Rasterize looks in
 * the cache by character and style; on a miss, Face::Render loads the outline, thickens it as
 * asked and makes a bitmap, which Store copies to a page. Cache and pages belong together and are
 * dropped together.
 */
#include "engine/render/Font.h"

#include "engine/assets/Assets.h"
#include "engine/render/GlyphPages.h"
#include "engine/scene/Scene.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>

namespace engine {
namespace {

// FreeType measures outlines in 64ths of a pixel.
constexpr int subpixels = 64;
/// As a share of the font size.
constexpr float boldGain = 0.035f;
/// Beyond this many pages the glyphs are forgotten, and those still in use are rasterised again.
constexpr int mostPages = 4;
// Empty texels on each side, which keep neighbours in a row 4 apart.
constexpr int clearBorder = 2;

struct DefaultFont : SceneModule {
    FontPtr font = LoadAsset<Font>(Font::defaultPath);
};

void Grow(FT_Library library, FT_Glyph& glyph, int pixels)
{
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, pixels * subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border and frees the old one, hence the reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Glyph Store(const FT_BitmapGlyphRec& ink, int fontSize, GlyphPages& pages)
{
    const int columns = ink.bitmap.width, rows = ink.bitmap.rows;
    if (columns == 0 || rows == 0)
        return {};
    const int width = columns + 2 * clearBorder, height = rows + 2 * clearBorder;
    std::vector<Texel> texels(width * height);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const std::uint8_t coverage = ink.bitmap.buffer[row * ink.bitmap.pitch + column];
            // Bitmap rows run from the top, page rows from the bottom: with 10 rows of ink the
            // height is 14, so row 0 lands in 11 and row 9 in 2.
            texels[(height - 1 - clearBorder - row) * width + clearBorder + column] = {coverage, coverage, coverage,
                                                                                       coverage};
        }
    const PixelRect place = pages.Add(width, height, texels.data());
    // Runs between the centres of the outermost texels. Picture and box shrink by the same half
    // texel, so the glyph keeps its scale.
    const auto inner = [&](Vec2 corner, float unit) {
        return Rect{(corner + 0.5f) / unit, (corner + Vec2(width, height) - 0.5f) / unit};
    };
    return {{pages.Page(), inner(Vec2(place.x, place.y), GlyphPages::pageSize)},
            inner(Vec2(ink.left - clearBorder, ink.top - rows - clearBorder), fontSize)};
}

} // namespace

struct Font::Face {
    // Closing the library also closes the face. The members are still alive here, so the file's
    // bytes outlast both.
    ~Face() { FT_Done_FreeType(library); }

    Glyph Render(char32_t character, GlyphStyle style)
    {
        FT_Set_Pixel_Sizes(face, 0, style.size);
        if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
            return {};
        if (style.bold) {
            const auto gain = static_cast<FT_Pos>(boldGain * style.size * subpixels);
            // Emboldening moves the outline up and right, so it is shifted back by half. At size
            // 40 the gain is 89 units, about 1.4 pixels, and the shift 44.
            FT_Outline_Embolden(&face->glyph->outline, gain);
            FT_Outline_Translate(&face->glyph->outline, -gain / 2, -gain / 2);
        }
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape))
            return {};
        if (style.outline > 0)
            Grow(library, shape, style.outline);
        Glyph glyph;
        // On success the bitmap takes the outline's place in `shape`, so the one release below
        // serves both outcomes.
        if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true))
            glyph = Store(*reinterpret_cast<FT_BitmapGlyph>(shape), style.size, pages);
        FT_Done_Glyph(shape);
        return glyph;
    }

    std::shared_ptr<const void> file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    GlyphPages pages;
    std::map<std::pair<char32_t, GlyphStyle>, Glyph> glyphs;
};

Font::Font(const AssetData& file) : face(std::make_unique<Face>())
{
    // FreeType reads the bytes in place and does not copy them, so their storage is held as long
    // as the face.
    face->file = file.storage;
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, file.bytes.data(), file.bytes.size(), 0, &face->face))
        throw DataError("not a font file");
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Decode(const AssetData& data, std::string_view)
{
    return std::make_shared<Font>(data);
}

std::shared_ptr<Font> Font::Default()
{
    return Scene::Current().Module<DefaultFont>().font;
}

float Font::Advance(char32_t character) const
{
    FT_Fixed advance = 0;
    FT_Get_Advance(face->face, FT_Get_Char_Index(face->face, character), FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 500 of 1000 per em gives 0.5.
    return static_cast<float>(advance) / face->face->units_per_EM;
}

Glyph Font::Rasterize(char32_t character, GlyphStyle style) const
{
    // Checked before rasterising, so a fifth page may be begun and the next call starts afresh.
    if (face->pages.PageCount() > mostPages) {
        face->pages = {};
        face->glyphs.clear();
    }
    const auto [entry, isNew] = face->glyphs.try_emplace({character, style});
    // Empty results are cached as well, so a character without ink is tried once.
    if (isNew)
        entry->second = face->Render(character, style);
    return entry->second;
}

} // namespace engine
