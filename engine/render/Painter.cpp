/*
 * Turns quads, polygons and triangle lists into the vertices, indices and batches of a draw list.
 * Shapes come down to Paint, which drops what is off the screen, applies the matrix, tint and
 * picture area, and passes the result to Add. Add extends the last batch when the state is equal
 * and opens a new one otherwise. With a material, vertices stay in their own space and the matrix
 * travels in the state. Set matrix, tint and additive before painting, as each call reads them
 * afresh.
 */
#include "engine/render/Painter.h"

#include "engine/core/Screen.h"
#include "engine/render/Clipping.h"

namespace engine {
namespace {

constexpr std::uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};

// The margin is a share of the size on each side: with 0.1, texture coordinates run from -0.1 to
// 1.1 and the positions reach out along with them.
std::array<Vertex, 4> QuadOf(Rect rect, float margin, Color color)
{
    const auto corner = [&](Vec2 uv) { return Vertex{{rect.min + uv * rect.Size(), 0}, uv, color}; };
    const float low = -margin, high = 1 + margin;
    return {corner({low, low}), corner({high, low}), corner({high, high}), corner({low, high})};
}

} // namespace

Painter::Painter(DrawList& list, std::vector<DrawBatch>& batches, const View& view, DrawState base)
    : list(list), batches(batches), view(view), base(std::move(base))
{
}

void Painter::Triangles(const Picture& picture, std::span<const Vertex> vertices,
                        std::span<const std::uint32_t> indices)
{
    Paint(StateFor(picture), picture, vertices, indices);
}

void Painter::Polygon(const Picture& picture, std::span<const Vertex> vertices)
{
    // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three corners give none.
    std::vector<std::uint32_t> fan;
    for (std::uint32_t corner = 2; corner < vertices.size(); ++corner)
        fan.insert(fan.end(), {0, corner - 1, corner});
    Triangles(picture, vertices, fan);
}

void Painter::Part(const Picture& picture, Rect rect, std::span<const Vec2> part, Color color)
{
    std::vector<Vertex> vertices;
    vertices.reserve(part.size());
    for (Vec2 uv : part)
        vertices.push_back({{rect.min + uv * rect.Size(), 0}, uv, color});
    Polygon(picture, vertices);
}

void Painter::Quad(const Picture& picture, Rect rect, Color color)
{
    DrawState state = StateFor(picture);
    // Anything that may let the background through needs blending. Without a texture, the alpha
    // alone decides.
    state.blended = (picture.texture && !picture.texture->opaque) || color.a * tint.a < 1 || additive ||
                    state.material || state.mask != DrawState::noMask;
    // What was painted before can no longer be seen, so its batches and pieces go. Its vertices
    // and indices stay in the list, and the next batch starts after them.
    if (!state.blended && HidesEverything(rect)) {
        batches.clear();
        list.pieces.clear();
        list.covered = true;
    }
    Paint(state, picture, QuadOf(rect, state.material ? state.material->margin : 0, color), quadIndices);
}

void Painter::LoneQuad(const Picture& picture, Rect rect, Color color)
{
    Quad(picture, rect, color);
    Feather(picture, rect, Corners({{0, 0}, {1, 1}}), color);
}

void Painter::DrawSprite(const Sprite& sprite, Rect rect, Color color)
{
    // A material needs the whole rectangle with its margin, which Quad provides and a hull would
    // cut off.
    if (sprite.hull.empty() || base.material)
        return LoneQuad(sprite.picture, rect, color);
    Part(sprite.picture, rect, sprite.hull, color);
    Feather(sprite.picture, rect, sprite.hull, color);
}

/// Lets the picture fade out over one more pixel wherever the part runs along a slanting side of the rectangle.
void Painter::Feather(const Picture& picture, Rect rect, std::span<const Vec2> part, Color color)
{
    if (base.material || IsUpright(base.transform * matrix))
        return;
    const Vec2 lengths(Length(Vec3(matrix[0])), Length(Vec3(matrix[1])));
    // One pixel, measured along each axis of the rectangle. PixelsPerUnit follows the longer axis,
    // so the ratio corrects the other: with axes of length 2 and 1 and 100 pixels to the unit, x
    // steps by 0.01 and y by 0.02. The sign keeps the step outward when the rectangle is mirrored.
    const Vec2 pixel = glm::sign(rect.Size()) * std::max(lengths.x, lengths.y) / (lengths * PixelsPerUnit());
    // An axis squashed to zero length divides by zero above.
    if (!std::isfinite(pixel.x + pixel.y))
        return;
    // Tells which border a point touches on each axis: (1, 0) gives (1, -1), and a point inside
    // gives zero.
    const auto sideOf = [](Vec2 uv) { return Vec2((uv.x >= 1) - (uv.x <= 0), (uv.y >= 1) - (uv.y <= 0)); };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Each corner adds an even vertex on the edge and an odd one, a pixel further out, with no
    // alpha.
    for (std::uint32_t at = 0; at < part.size(); ++at) {
        const std::uint32_t next = (at + 1) % part.size();
        const Vec2 position = rect.min + part[at] * rect.Size();
        vertices.push_back({{position, 0}, part[at], color});
        vertices.push_back({{position + sideOf(part[at]) * pixel, 0}, part[at], color.WithAlpha(0)});
        // The middle of a side shows whether it runs along the border. From (0, 0) to (1, 0) it is
        // (0.5, 0), which touches; from (0, 0.5) to (0.5, 0) it is (0.25, 0.25), which does not,
        // so that cut gets no strip.
        if (sideOf((part[at] + part[next]) / 2.f) != Vec2())
            indices.insert(indices.end(), {2 * at, 2 * at + 1, 2 * next + 1, 2 * at, 2 * next + 1, 2 * next});
    }
    Triangles(picture, vertices, indices);
}

bool Painter::Shows(const Bounds& box) const
{
    const auto bounds = ScreenBounds(box, base.transform * matrix);
    // The scissor is in pixels and the bounds are in logical units. If the screen is 1920 wide and
    // the viewport 960, pixel 100 lies at 200.
    const Vec2 scale = Screen::size / Vec2(list.viewport.width, list.viewport.height);
    const Vec2 corner(base.scissor.x, base.scissor.y);
    return bounds &&
           bounds->Overlaps({corner * scale, (corner + Vec2(base.scissor.width, base.scissor.height)) * scale});
}

float Painter::PixelsPerUnit() const
{
    const float length = std::max(Length(Vec3(matrix[0])), Length(Vec3(matrix[1])));
    // The view's height at the distance of the matrix's origin fills the viewport: 1000 pixels
    // over a half height of 5 make 100 pixels to the unit, times the longer axis.
    return length * list.viewport.height / (2 * view.HalfHeightAt(view.DistanceTo(matrix[3])));
}

DrawState Painter::StateFor(const Picture& picture) const
{
    DrawState state = base;
    state.texture = picture.texture;
    state.textureRevision = picture.texture ? picture.texture->Revision() : 0;
    if (state.material) {
        // A shader is given the vertices and texture coordinates as they are.
        state.transform *= matrix;
        state.material->Set("pictureRect", Vec4(picture.area.min, picture.area.Size()));
    }
    return state;
}

void Painter::Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return;
    // A batch is one unbroken run of indices. Batches in different vectors share the index list,
    // so another's triangles may have come in between, and then even an equal state needs a new
    // batch.
    if (batches.empty() || batches.back().state != state ||
        batches.back().firstIndex + batches.back().indexCount != list.indices.size())
        batches.push_back({state, static_cast<std::uint32_t>(list.indices.size())});
    const std::uint32_t first = list.vertices.size();
    const auto firstIndex = static_cast<std::uint32_t>(list.indices.size());
    list.vertices.insert(list.vertices.end(), vertices.begin(), vertices.end());
    // Indices count from this call's first vertex and are moved to their place in the list. A
    // triangle that names a vertex beyond those given is dropped, as are leftover indices that do
    // not make up three.
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3)
        if (std::max({indices[at], indices[at + 1], indices[at + 2]}) < vertices.size())
            list.indices.insert(list.indices.end(),
                                {first + indices[at], first + indices[at + 1], first + indices[at + 2]});
    batches.back().indexCount = list.indices.size() - batches.back().firstIndex;
    const auto painted = static_cast<std::uint32_t>(list.indices.size() - firstIndex);
    // A piece names its batch by position in the list's own vector, so batches kept elsewhere get
    // none.
    if (&batches == &list.batches && painted > 0)
        list.pieces.push_back({static_cast<std::uint32_t>(batches.size() - 1), firstIndex, painted});
}

void Painter::Paint(const DrawState& state, const Picture& picture, std::span<const Vertex> vertices,
                    std::span<const std::uint32_t> indices)
{
    if (vertices.empty())
        return;
    Bounds box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        box = box.Including(vertex.position);
    // A shader may move the vertices, so their box says nothing sure about where they end up.
    if (!state.material && !Shows(box))
        return;

    std::vector<DrawVertex> placed;
    placed.reserve(vertices.size());
    for (const auto& [position, uv, color] : vertices) {
        Texel texel = Texel::From(color * tint);
        // Colour without alpha adds its light and covers nothing.
        if (additive)
            texel.a = 0;
        if (state.material)
            placed.push_back({position, uv, texel});
        else
            placed.push_back({matrix * Vec4(position, 1), picture.area.min + uv * picture.area.Size(), texel});
    }
    Add(state, placed, indices);
}

bool Painter::HidesEverything(Rect rect) const
{
    const PixelRect whole{0, 0, list.viewport.width, list.viewport.height};
    // The quad must go into the list's own batches, with no clipping, no depth and no perspective,
    // or something else could still show.
    if (&batches != &list.batches || base.scissor != whole || base.depth != DepthUse::None || view.fieldOfView > 0)
        return false;
    // A quarter of a pixel short of the edge still covers the middle of the last pixel.
    const float slack = Screen::height / list.viewport.height / 4;
    // The rectangle is convex, so if it holds all four corners of the screen, it holds everything
    // between them.
    for (Vec2 corner : Corners(Rect{{}, Screen::size}.Grown(-slack))) {
        const auto point = view.ScreenToPlane(corner, matrix);
        if (!point || !rect.Contains(*point))
            return false;
    }
    return true;
}

} // namespace engine
