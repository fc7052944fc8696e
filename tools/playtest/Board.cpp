/*
 * Lays pictures out in a grid on one cairo surface and writes it as a PNG. The constructor fixes
 * the size of the grid; Add moves on to the next cell, and Stroke and Dot mark the cell of the
 * latest Add, so one must come before them. Each drawing call makes its own cairo context, so no
 * scale, clip or colour carries over.
 */
#include "tools/playtest/Board.h"

#include <filesystem>

#include <cairo.h>

#include "engine/core/Screen.h"

namespace playtest {
namespace {

constexpr int gap = 8;
constexpr int captionHeight = 20;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(glm::ivec2 size)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy};
}

Surface SurfaceOf(const Picture& picture)
{
    const Texture& texture = *picture.texture;
    // The area is in fractions of the texture: from 0.5 to 1 of a width of 200 gives a corner at
    // 100 and a size of 100.
    const glm::ivec2 corner = glm::round(picture.area.min * texture.Size()),
                     size = glm::round(picture.area.Size() * texture.Size());
    Surface surface = NewSurface(size);
    // One pointer can run through all rows, because at four bytes a pixel cairo's rows have no
    // padding. The loop takes the highest y first, as cairo's first row is the top one.
    auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    const std::vector<Texel>& texels = texture.Texels();
    for (int y = corner.y + size.y - 1; y >= corner.y; --y)
        for (const auto [r, g, b, a] : std::span(texels).subspan(y * texture.Width() + corner.x, size.x))
            *pixel++ = std::uint32_t{a} << 24 | r << 16 | g << 8 | b;
    // Cairo must be told that its pixels were changed directly.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void SetColor(cairo_t* cairo, Color color)
{
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

} // namespace

struct Board::State {
    glm::ivec2 cellSize;
    int columns;
    Surface surface;
    int count = 0;

    glm::ivec2 Pitch() const { return cellSize + glm::ivec2(gap, gap + captionHeight); }

    /// Draws in the last cell, from its top left.
    Context InCell() const
    {
        Context cairo(cairo_create(surface.get()), cairo_destroy);
        // The 7th picture in 5 columns has index 6, so column 1 and row 1. With cells of 100 by
        // 200 the pitch is 108 by 228 and the corner lies at 116, 236.
        const glm::ivec2 corner = glm::ivec2((count - 1) % columns, (count - 1) / columns) * Pitch() + gap;
        cairo_translate(cairo.get(), corner.x, corner.y);
        return cairo;
    }

    Context OnScreen(Color color) const
    {
        Context cairo = InCell();
        cairo_translate(cairo.get(), 0, cellSize.y);
        // The origin is now the cell's bottom left; the negative factor makes y grow upwards.
        cairo_scale(cairo.get(), cellSize.x / Screen::width, -cellSize.y / Screen::height);
        cairo_rectangle(cairo.get(), 0, 0, Screen::width, Screen::height);
        // Keeps marks out of the caption and the neighbouring cells.
        cairo_clip(cairo.get());
        SetColor(cairo.get(), color);
        return cairo;
    }
};

// At least one column, even for no cells, so that the division into rows works. The surface starts
// empty because its size depends on the columns and the pitch.
Board::Board(glm::ivec2 cellSize, int cellCount, int mostColumns)
    : state(std::make_unique<State>(
          State{cellSize, std::clamp(cellCount, 1, mostColumns), {nullptr, cairo_surface_destroy}}))
{
    // Rounds up: 7 cells in 5 columns take 2 rows.
    const int rows = (cellCount + state->columns - 1) / state->columns;
    state->surface = NewSurface(glm::ivec2(state->columns, rows) * state->Pitch() + gap);
    const Context cairo(cairo_create(state->surface.get()), cairo_destroy);
    SetColor(cairo.get(), Color::Rgb(0x3D3547));
    cairo_paint(cairo.get());
}

// Defined here because unique_ptr needs the complete State to delete it.
Board::~Board() = default;

void Board::Add(const Picture& picture, const std::string& caption)
{
    // Counts first, since InCell goes by the count.
    ++state->count;
    const Context context = state->InCell();
    cairo_t* cairo = context.get();
    // Written before the scaling below, which would stretch the text as well.
    if (!caption.empty()) {
        SetColor(cairo, Color::Rgb(0xFFF8EC));
        cairo_set_font_size(cairo, 14);
        cairo_move_to(cairo, 2, state->cellSize.y + captionHeight - 4);
        cairo_show_text(cairo, caption.c_str());
    }

    const Surface source = SurfaceOf(picture);
    // Fills the cell in both directions, so a picture of another shape is distorted.
    const Vec2 scale = Vec2(state->cellSize) / (picture.area.Size() * picture.texture->Size());
    cairo_scale(cairo, scale.x, scale.y);
    cairo_set_source_surface(cairo, source.get(), 0, 0);
    cairo_paint(cairo);
}

void Board::Stroke(std::span<const Vec2> points, Color color, float width)
{
    const Context cairo = state->OnScreen(color);
    cairo_set_line_width(cairo.get(), width);
    cairo_set_line_cap(cairo.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    // The first line_to has no current point and so acts as a move_to.
    for (const Vec2& point : points)
        cairo_line_to(cairo.get(), point.x, point.y);
    cairo_stroke(cairo.get());
}

void Board::Dot(Vec2 centre, float radius, Color color)
{
    const Context cairo = state->OnScreen(color);
    cairo_arc(cairo.get(), centre.x, centre.y, radius, 0, 2 * pi);
    cairo_fill(cairo.get());
}

void Board::Save(const std::string& file) const
{
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (cairo_surface_write_to_png(state->surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

} // namespace playtest
