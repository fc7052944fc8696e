#include "tools/pack/preview/Preview.h"

#include "tools/pack/sheet/Derived.h"
#include "tools/pack/sheet/Painter.h"
#include "tools/pack/sheet/Sheet.h"

#include <cairo.h>
#include <cmath>
#include <fmt/format.h>

namespace pack {
namespace {

constexpr float sheetDensity = 0.35f;
const Box widestView{{-1440, -800}, {4320, 4400}};
constexpr float cellSide = 200;
constexpr float cellMargin = 10;
constexpr float captionHeight = 18;

void PaintBackdrop(Painter& painter)
{
    cairo_set_source_rgb(painter, 0.62, 0.64, 0.68);
    cairo_paint(painter);
}

Picture AsDrawn(const std::vector<Sprite>& sprites, float density)
{
    Box view = screenBox;
    for (const Sprite& sprite : sprites)
        if (sprite.shape.inPreview && !sprite.shape.isMarker)
            view = view.Joined(sprite.shape.area);
    Picture picture = Picture::Blank(OnTexels(view.Within(widestView), density), density);
    Painter painter(picture);
    PaintBackdrop(painter);
    for (const Sprite& sprite : sprites)
        if (sprite.shape.inPreview && !sprite.shape.standsAlone)
            painter.Draw(sprite.picture);

    // What lies off the screen is veiled.
    cairo_set_fill_rule(painter, CAIRO_FILL_RULE_EVEN_ODD);
    painter.Trace(picture.area.Corners());
    painter.Trace(screenBox.Corners());
    cairo_set_source_rgba(painter, 0.3, 0.3, 0.35, 0.35);
    cairo_fill(painter);
    for (const Sprite& sprite : sprites)
        if (sprite.shape.standsAlone && HintFrameNumber(sprite.shape.name) <= 1)
            painter.Draw(sprite.picture);
    return picture;
}

void DrawCell(Painter& painter, const Sprite& sprite, Point corner)
{
    const SpriteShape& shape = sprite.shape;
    const Point size = shape.area.Size();
    cairo_set_source_rgb(painter, 0.1, 0.1, 0.15);
    cairo_move_to(painter, corner.x + cellMargin, corner.y + cellSide + captionHeight / 2);
    cairo_show_text(painter, fmt::format("{} {:.0f}x{:.0f}", shape.name, size.x, size.y).c_str());

    const float scale = std::min(1.f, (cellSide - 2 * cellMargin) / std::max(size.x, size.y));
    const Point origin = corner + cellSide / 2 - shape.area.Middle() * scale;
    cairo_save(painter);
    cairo_translate(painter, origin.x, origin.y);
    cairo_scale(painter, scale, scale);
    painter.Draw(sprite.picture);
    cairo_set_source_rgb(painter, 0.9, 0, 0.6);
    cairo_set_line_width(painter, 1 / scale);
    if (shape.name.find('@') == std::string::npos)
        for (const Polygon& polygon : shape.outline)
            painter.Trace(polygon);
    cairo_stroke(painter);
    cairo_arc(painter, shape.pivot.x, shape.pivot.y, 3 / scale, 0, 2 * M_PI);
    cairo_fill(painter);
    cairo_restore(painter);
}

Picture OneByOne(const std::vector<Sprite>& sprites, float zoom)
{
    const int count = std::max(1, int(sprites.size()));
    const int columns = int(std::ceil(std::sqrt(count * 1.3f))), rows = (count + columns - 1) / columns;
    const Point cell(cellSide, cellSide + captionHeight);
    Picture picture = Picture::Blank({{0, 0}, cell * Point(columns, rows)}, zoom);
    Painter painter(picture);
    PaintBackdrop(painter);
    cairo_set_font_size(painter, 13);
    for (int i = 0; i < std::ssize(sprites); ++i)
        DrawCell(painter, sprites[i], cell * Point(i % columns, i / columns));
    return picture;
}

} // namespace

void WritePreview(const PreviewOptions& options)
{
    const Svg svg(options.sheet, options.sharedDefinitions);
    const float density = options.sprites ? 1 : sheetDensity * options.zoom;
    std::vector<Sprite> sprites = CutSheet(svg, density);
    if (!options.derived.empty()) {
        if (!DerivedShape({}, options.derived))
            throw std::runtime_error("there is no derived sprite '@" + options.derived + "'");
        for (Sprite& sprite : sprites)
            if (!sprite.shape.isMarker)
                sprite = Derive(sprite, options.derived);
    }
    Picture picture = options.sprites ? OneByOne(sprites, options.zoom) : AsDrawn(sprites, density);
    if (cairo_surface_write_to_png(cairo_get_target(Painter(picture)), options.output.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(options.output + ": cannot be written");
}

} // namespace pack
