/*
 * Lets cairo draw straight into the cells of a Picture: the constructor maps sheet coordinates to
 * its texels, and Draw maps a source picture of any density back onto its area.
 */
#include "tools/pack/sheet/Painter.h"

#include <cairo.h>

namespace pack {
namespace {

// Cairo only borrows the bytes, so the cells must not move or be freed while a surface or context
// over them lives.
std::shared_ptr<cairo_surface_t> SurfaceOver(const Picture& picture)
{
    const Grid<Texel>& texels = picture.texels;
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Texel*>(texels.cells.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, texels.width, texels.height,
                                                texels.width * int(sizeof(Texel))),
            cairo_surface_destroy};
}

} // namespace

Painter::Painter(Picture& target) : context(cairo_create(SurfaceOver(target).get()), cairo_destroy)
{
    const Point size = target.area.Size();
    // The later call applies to points first: for an area from x 1600 that is 300 wide and 150
    // texels across, x 1750 becomes 150, then texel 75.
    cairo_scale(*this, target.texels.width / double(size.x), target.texels.height / double(size.y));
    cairo_translate(*this, -target.area.min.x, -target.area.min.y);
}

void Painter::Trace(const Polygon& polygon)
{
    cairo_new_sub_path(*this);
    for (Point point : polygon)
        cairo_line_to(*this, point.x, point.y);
    cairo_close_path(*this);
}

void Painter::Draw(const Picture& picture)
{
    if (picture.IsEmpty())
        return;
    const Point size = picture.area.Size();
    cairo_save(*this);
    cairo_translate(*this, picture.area.min.x, picture.area.min.y);
    cairo_scale(*this, size.x / double(picture.texels.width), size.y / double(picture.texels.height));
    cairo_set_source_surface(*this, SurfaceOver(picture).get(), 0, 0);
    cairo_paint(*this);
    cairo_restore(*this);
}

} // namespace pack
