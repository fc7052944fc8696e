/*
 * Builds sprites from assets, textures or other sprites, and tests points against their outlines.
 * Decode cuts the picture out of its texture and, unless that is opaque or repeats, works out the
 * hull that Painter fills in place of the whole rectangle. Covers and DistanceTo use the outline,
 * or the bounds when there is none.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/render/Clipping.h"

#include <limits>

namespace engine {
namespace {

/// How many texels beyond the ink its smooth edge may reach when it is drawn small.
constexpr float fringe = 3;

std::vector<Vec2> PointsOf(const Data& list)
{
    std::vector<Vec2> points;
    for (const Data& point : list.Items())
        points.push_back(point.AsVec2());
    return points;
}

/// What the hull's sides, moved out by the fringe, leave of the picture.
std::vector<Vec2> DrawnHull(const Sprite& sprite, const std::vector<Vec2>& hull)
{
    // The fringe as a share of the picture: 3 texels of 60 are 0.05.
    const Vec2 margin = fringe / (sprite.picture.area.Size() * sprite.picture.texture->Size());
    std::vector<Vec2> drawn = Corners({{0, 0}, {1, 1}});
    for (std::size_t at = 0; hull.size() >= 3 && at < hull.size(); ++at) {
        const Vec2 side = hull[(at + 1) % hull.size()] - hull[at];
        // Points to the right of the side, as (1, 0) gives (0, -1), so the hull must run with its
        // inside on the left.
        const Vec2 outward = Normalized(Vec2(side.y, -side.x));
        // Only slanting sides cut. Dividing by the size and adding the pivot gives texture
        // coordinates: with a width of 4 and a pivot of 0.5, x = -2 becomes 0.
        if (side.x != 0 && side.y != 0)
            drawn = KeepLeftOf(drawn, hull[at] / sprite.size + sprite.pivot + outward * margin, side / sprite.size);
    }
    return drawn;
}

template <class Visit>
void ForEachSide(const std::vector<std::vector<Vec2>>& outline, Visit visit)
{
    for (const auto& polygon : outline)
        for (std::size_t at = 0; at < polygon.size(); ++at)
            visit(polygon[at], polygon[(at + 1) % polygon.size()]);
}

} // namespace

std::shared_ptr<Sprite> Sprite::Decode(const AssetData& data, std::string_view path)
{
    const Data& fields = data.fields;
    const auto sprite = std::make_shared<Sprite>();
    // Without a slash the search gives npos, and adding 1 wraps to 0, which takes the whole path.
    sprite->name = fields.Has("name") ? fields["name"].AsString() : path.substr(path.find_last_of('/') + 1);
    sprite->size = fields["size"].AsVec2();
    if (fields.Has("pivot"))
        sprite->pivot = fields["pivot"].AsVec2();
    if (fields.Has("border"))
        sprite->border = fields["border"].AsVec4();
    if (fields.Has("place"))
        sprite->place = fields["place"].AsVec2();
    for (const Data& polygon : fields["outline"].Items())
        sprite->outline.push_back(PointsOf(polygon));

    const TexturePtr texture = LoadAsset<Texture>(fields["texture"].AsString());
    if (!texture)
        throw DataError("the sprite's texture is missing");
    const Vec4 rect = fields["rect"].AsVec4();
    // The rectangle is a corner and a size in texels: (64, 0, 32, 32) of a 128 by 128 texture
    // spans (0.5, 0) to (0.75, 0.25).
    sprite->picture = {texture, {Vec2(rect) / texture->Size(), (Vec2(rect) + Vec2(rect.z, rect.w)) / texture->Size()}};
    // Reads the size, pivot and picture, so those are set first.
    if (!texture->opaque && !texture->repeats)
        sprite->hull = DrawnHull(*sprite, PointsOf(fields["hull"]));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Of(TexturePtr texture)
{
    return std::make_shared<Sprite>(Sprite{.picture = {texture}, .size = texture->Size()});
}

std::shared_ptr<Sprite> Sprite::WritableCopy() const
{
    const glm::ivec2 corner = glm::round(picture.area.min * picture.texture->Size());
    const glm::ivec2 texels = glm::round(picture.area.Size() * picture.texture->Size());
    const auto copy = std::make_shared<Sprite>(*this);
    copy->picture = {picture.texture->Copy({corner.x, corner.y, texels.x, texels.y})};
    // New ink may lie outside the old hull; without one, the whole rectangle is painted.
    copy->hull.clear();
    return copy;
}

bool Sprite::Covers(Vec2 point) const
{
    if (outline.empty())
        return Bounds().Contains(point);
    bool isInside = false;
    ForEachSide(outline, [&](Vec2 a, Vec2 b) {
        // Each side crossed to the right of the point flips the answer, so a polygon inside
        // another makes a hole. The first test also leaves out level sides, which would divide by
        // zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            isInside = !isInside;
    });
    return isInside;
}

float Sprite::DistanceTo(Vec2 point) const
{
    if (outline.empty())
        return Distance(point, Bounds().Nearest(point));
    float nearest = Covers(point) ? 0 : std::numeric_limits<float>::max();
    ForEachSide(outline, [&](Vec2 a, Vec2 b) {
        // A side of no length would divide by zero.
        if (a != b)
            nearest = std::min(nearest, Distance(point, Lerp(a, b, Dot(point - a, b - a) / Dot(b - a, b - a))));
    });
    return nearest;
}

} // namespace engine
