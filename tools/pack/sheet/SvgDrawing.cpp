#include "tools/pack/sheet/Painter.h"
#include "tools/pack/sheet/Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace pack {
namespace {

/// Where ink is looked for at first, and how coarsely.
const Box searchArea{{-2880, -3120}, {5760, 6240}};
constexpr float searchDensity = 1 / 16.f;
constexpr float searchMargin = 32;
constexpr int mostAttempts = 4;
/// No picture is larger than this many texels either way, which every graphics card can hold.
constexpr float largestSide = 4096;

float Limited(float density, const Box& area)
{
    const Point size = area.Size();
    return std::min(density, (largestSide - 2) / std::max(size.x, size.y));
}

} // namespace

// librsvg gives every translucent, clipped or filtered element a buffer of the whole viewport. So each picture is a
// small document of its own, whose viewport is just the area wanted.
Picture Svg::Draw(const std::string& markup, const Box& area, float density) const
{
    Picture picture = Picture::Blank(area, Limited(density, area));
    SvgElement screen{"svg", root.attributes, "", {{.text = "@"}}};
    screen.attributes.erase("viewBox");
    screen.attributes["width"] = std::to_string(screenBox.max.x);
    screen.attributes["height"] = std::to_string(screenBox.max.y);
    screen.attributes["overflow"] = "visible";
    std::string content = screen.Markup();
    content.replace(content.rfind('@'), 1, "<defs>" + DefinitionsFor(markup) + "</defs>" + markup);
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        area.min.x, area.min.y, area.Size().x, area.Size().y, content);

    Painter painter(picture);
    cairo_identity_matrix(painter);
    const RsvgRectangle viewport{0, 0, double(picture.texels.width), double(picture.texels.height)};
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error)) {
        rsvg_handle_render_document(handle, painter, &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        const std::string cause = error->message;
        g_error_free(error);
        throw SourceError({root.where.file}, "cannot be drawn: " + cause);
    }
    return picture;
}

// The renderer's own bounds are wrong for clipped and filtered elements, so a coarse picture tells where the ink is.
Picture Svg::DrawTrimmed(const std::string& markup, float density) const
{
    Picture ink;
    float reach = 1;
    for (int attempt = 0; attempt < mostAttempts; ++attempt, reach *= 3) {
        const Box searched{searchArea.min * reach, searchArea.max * reach};
        ink = Draw(markup, searched, searchDensity / reach).Trimmed();
        if (!ink.IsEmpty() && searched.Grown(-1).Contains(ink.area))
            break;
    }
    // Something too fine for the coarse picture is looked for on the screen.
    Box area = ink.IsEmpty() ? screenBox : ink.area;
    float margin = searchMargin;
    for (int attempt = 0; attempt < mostAttempts; ++attempt, margin *= 4) {
        area = area.Grown(margin);
        const float possible = Limited(density, area);
        const Box drawn = OnTexels(area, possible);
        ink = Draw(markup, drawn, possible).Trimmed();
        if (ink.IsEmpty() || drawn.Grown(-0.5f).Contains(ink.area))
            break;
    }
    return ink;
}

} // namespace pack
