/*
 * Makes variants of a finished sprite, such as its shadow or a dashed outline, from the base's
 * texels alone. A table ties each kind's name to a margin and a function that repaints a picture
 * in place. DerivedShape works out the name, area and border without drawing, and Derive takes the
 * base's picture over that grown area and hands it to the function. The functions measure the
 * silhouette or outline first, because painting overwrites what they measure.
 */
#include "tools/pack/sheet/Derived.h"

#include "tools/pack/sheet/Mask.h"
#include "tools/pack/sheet/Outline.h"
#include "tools/pack/sheet/Painter.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace pack {
namespace {

// Spread, depth, dash width and period are in canvas units. The first two are multiplied by the
// density before they count texels.
constexpr float shadowSpread = 24;
constexpr float shadowStrength = 0.36f;
/// A blur needs few texels.
constexpr float shadowDensity = 0.25f;
constexpr float recessDensity = 0.5f;
constexpr float recessDepth = 9;
constexpr float dashWidth = 8;
constexpr float dashPeriod = 42;

/// Premultiplied ink with premultiplied white beneath it.
Texel Shade(float dark, float light = 0)
{
    const auto byte = [](float share) { return uint8_t(std::lround(std::clamp(share, 0.f, 1.f) * 255)); };
    const Texel ink = Lit({.a = byte(dark)}, -1);
    // White gets only the room that the ink leaves. An ink alpha of 55 leaves 200, so the sum
    // cannot pass 255 and no colour exceeds the alpha.
    const int white = byte(light) * (255 - ink.a) / 255;
    return {uint8_t(ink.b + white), uint8_t(ink.g + white), uint8_t(ink.r + white), uint8_t(ink.a + white)};
}

template <class Paint>
void Fill(Picture& picture, Paint paint)
{
    for (int y = 0; y < picture.texels.height; ++y)
        for (int x = 0; x < picture.texels.width; ++x)
            picture.texels.At(x, y) = paint(x, y);
}

void Thin(Picture& picture, float density)
{
    // The smaller density wins, so a picture that is already coarser is never scaled up. The area
    // stays the same and only the number of texels changes.
    Picture coarse = Picture::Blank(picture.area, std::min(picture.Density(), density));
    Painter(coarse).Draw(picture);
    picture = std::move(coarse);
}

void MakeFlat(Picture& picture)
{
    const Mask body = Silhouette(picture.texels);
    Fill(picture, [&](int x, int y) { return Shade(0, body.At(x, y)); });
}

void MakeShadow(Picture& picture)
{
    const Mask soft = Blurred(Silhouette(picture.texels), shadowSpread * picture.Density());
    // The blur runs at full density and the result is thinned afterwards, so the spread is
    // measured on the sharp silhouette.
    Fill(picture, [&](int x, int y) { return Shade(soft.At(x, y) * shadowStrength); });
    Thin(picture, shadowDensity);
}

void MakeRecess(Picture& picture)
{
    const float depth = recessDepth * picture.Density();
    const Mask body = Silhouette(picture.texels);
    const Mask wide = Blurred(body, depth * 1.8f), narrow = Blurred(body, depth / 3);
    // At a density of 1 the fall is 9 and the lip 5, so the shadow is sampled 6 texels left and 9
    // up, and the lit wall 3 right and 5 down. Samples beyond the picture read as zero and count
    // as wall.
    const int fall = int(std::lround(depth)), lip = int(std::lround(depth / 2));
    Fill(picture, [&](int x, int y) {
        // The upper-left wall casts a shadow on the floor, and the lower-right one catches the light.
        const float shadow = 1 - wide.OrZero(x - fall * 2 / 3, y - fall);
        const float wall = 1 - narrow.OrZero(x + lip * 2 / 3, y + lip);
        // Both shares are multiplied by this, so nothing is painted outside the body and the kind
        // needs no margin.
        const float inside = body.At(x, y);
        return Shade(inside * (0.17f + 0.27f * shadow) * (1 - wall * (1 - shadow)),
                     inside * 0.38f * wall * (1 - shadow));
    });
    Thin(picture, recessDensity);
}

void MakeDashed(Picture& picture)
{
    // The outline has to be traced before the next line clears the texels.
    const std::vector<Polygon> outline = TraceOutline(picture, 0.5f);
    Fill(picture, [](int, int) { return Texel{}; });
    Painter painter(picture);
    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_set_line_width(painter, dashWidth);
    cairo_set_line_cap(painter, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    for (const Polygon& polygon : outline) {
        // A whole number of dashes, so that the line closes evenly.
        const double length = Perimeter(polygon), half = length / std::ceil(length / dashPeriod) / 2;
        // A single entry serves as both dash and gap. Starting half a dash in puts the joint of
        // the loop in the middle of a dash.
        cairo_set_dash(painter, &half, 1, half / 2);
        painter.Trace(polygon);
        cairo_stroke(painter);
    }
}

struct Kind {
    std::string_view name;
    /// How far it reaches beyond the sprite.
    float margin;
    // Receives the base's texels over the area already grown by the margin, and replaces them.
    void (*make)(Picture&);
};
constexpr Kind kinds[] = {{"flat", 0, MakeFlat},
                          {"shadow", shadowSpread, MakeShadow},
                          {"recess", 0, MakeRecess},
                          {"dashed", dashWidth, MakeDashed}};

const Kind* FindKind(const std::string& name)
{
    const Kind* kind = std::ranges::find(kinds, name, &Kind::name);
    return kind == std::end(kinds) ? nullptr : kind;
}

} // namespace

std::optional<SpriteShape> DerivedShape(const SpriteShape& base, const std::string& kindName)
{
    const Kind* kind = FindKind(kindName);
    if (!kind)
        return std::nullopt;
    SpriteShape shape = base;
    shape.name += "@" + kindName;
    // An empty export path marks a private sprite and has to stay empty, or the variant would be
    // exported under a bare suffix.
    if (!shape.exportPath.empty())
        shape.exportPath += "@" + kindName;
    shape.area = base.area.Grown(kind->margin);
    // A border grows with the area, so its lines stay at the same places in the drawing. One that
    // is zero on all sides stays zero.
    if (shape.border != decltype(shape.border){})
        for (float& side : shape.border)
            side += kind->margin;
    return shape;
}

Sprite Derive(const Sprite& base, const std::string& kind)
{
    // An unknown kind throws here, so the lookup below always finds its entry.
    Sprite sprite{DerivedShape(base.shape, kind).value(), {}};
    sprite.picture = base.picture.Part(sprite.shape.area);
    FindKind(kind)->make(sprite.picture);
    return sprite;
}

} // namespace pack
