/*
 * Bends a sprite by laying a grid of knots over it and letting nodes pull on them. OnAssemble
 * binds the knots once, storing for each one its weights and its place in the space of the bones
 * that pull it. KnotPositions then blends those places through the bones' present matrices, and
 * both drawing and bounds build on its result.
 */
#include "engine/skeleton/Skin.h"

#include "engine/render/Canvas.h"
#include "engine/render/Grid.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

// One knot for each 24 units, plus one: a length of 100 gives 5 and one of 10 gives 2. Fewer than
// 2 would make OnAssemble divide by zero.
int KnotsAlong(float length)
{
    constexpr float spacing = 24;
    constexpr int most = 48;
    return std::clamp(static_cast<int>(length / spacing) + 1, 2, most);
}

} // namespace

REGISTER_COMPONENT(Skin);

void Skin::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("bones", bones);
    fields("isChain", isChain);
}

void Skin::OnCopy(const Component& original)
{
    // With knots taken over, OnAssemble leaves them as they are, so a copy of a bent skin keeps
    // the original's unbent shape. Pulls name bones by index and so fit the copy's own list.
    columns = static_cast<const Skin&>(original).columns;
    knots = static_cast<const Skin&>(original).knots;
}

void Skin::OnAssemble()
{
    if (!knots.empty() || !sprite || bones.empty())
        return;
    const Rect area = sprite->Bounds();
    const float unit = CanvasUnitAt(node);
    const int rows = KnotsAlong(sprite->size.y);
    columns = KnotsAlong(sprite->size.x);
    // Knots are stored row by row, the order in which Draw hands them to the grid as vertices.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 uv(column / (columns - 1.f), row / (rows - 1.f));
            const Vec3 point = node->ToWorld((area.min + area.Size() * uv) * unit);
            knots.push_back({uv, isChain && bones.size() > 1 ? ChainPulls(point) : JellyPulls(point)});
        }
    }
}

std::vector<Skin::Pull> Skin::ChainPulls(Vec3 point) const
{
    std::vector<Pull> pulls;
    float nearest = INFINITY;
    for (int i = 1; i < std::ssize(bones); ++i) {
        const Vec2 from = bones[i - 1]->Position();
        const Vec2 link = Vec2(bones[i]->Position()) - from;
        // The point's projection on the link, as a share of its length. For a link from (0, 0) to
        // (10, 0) and a point at (4, 3), that is 40 of 100, or 0.4, so the bones pull with 0.6 and
        // 0.4.
        const float share = InverseLerp(0, Dot(link, link), Dot(Vec2(point) - from, link));
        if (const float distance = Distance(point, from + link * share); distance < nearest) {
            nearest = distance;
            pulls = {{i - 1, 1 - share, bones[i - 1]->ToLocal(point)}, {i, share, bones[i]->ToLocal(point)}};
        }
    }
    return pulls;
}

std::vector<Skin::Pull> Skin::JellyPulls(Vec3 point) const
{
    constexpr float softening = 0.05f;
    std::vector<Pull> pulls;
    float total = 0;
    for (int i = 0; i < std::ssize(bones); ++i) {
        // The fourth power lets near bones dominate: at distances 1 and 2 the final weights are
        // about 0.94 and 0.06. The softening keeps the weight finite for a knot right on a bone.
        const float weight = std::pow(Distance(point, bones[i]->Position()) + softening, -4.f);
        pulls.push_back({i, weight, bones[i]->ToLocal(point)});
        total += weight;
    }
    for (Pull& pull : pulls)
        pull.weight /= total;
    return pulls;
}

std::vector<Vec3> Skin::KnotPositions() const
{
    std::vector<Mat4> matrices;
    for (const Ref<Node>& bone : bones) {
        // Without one of its bones the skin has no shape, so it is neither drawn nor given bounds.
        if (!bone)
            return {};
        matrices.push_back(bone->DrawMatrix());
    }
    std::vector<Vec3> positions(knots.size());
    for (std::size_t i = 0; i < knots.size(); ++i)
        for (const Pull& pull : knots[i].pulls)
            positions[i] += Vec3(matrices.at(pull.bone) * Vec4(pull.point, 1)) * pull.weight;
    return positions;
}

void Skin::Draw(Painter& painter) const
{
    std::vector<Vertex> vertices;
    for (const Vec3& position : KnotPositions())
        vertices.push_back({position, knots[vertices.size()].uv});
    if (vertices.empty() || !sprite)
        return;
    // The knots already have the bones' matrices applied, so the node's own matrix must not move
    // them again.
    painter.matrix = Mat4(1);
    painter.Triangles(sprite->picture, vertices, GridIndices(columns, std::ssize(vertices) / columns));
}

Bounds Skin::LocalBounds() const
{
    Bounds bounds;
    for (const Vec3& position : KnotPositions())
        bounds = bounds.Including(node->ToLocal(position));
    return bounds;
}

} // namespace engine
