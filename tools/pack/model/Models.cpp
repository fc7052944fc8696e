/*
 * Turns a model, one part or a list of them, into an asset of part fields and one run of vertex
 * bytes. A part's keys pick its shape, which is crumpled, finished with a projection for its
 * picture, placed, and appended to bytes shared by all parts. Lengths stay in the source's units
 * until Place divides them. Mistakes are refused through the YAML value at fault, so the error
 * names its line.
 */
#include "tools/pack/model/Models.h"

#include "tools/pack/model/Vertices.h"
#include "tools/pack/template/Plan.h"

#include <algorithm>

namespace pack {
namespace {

using glm::vec2;
using glm::vec3;
using model::Projection;
using model::Shape;

constexpr float smoothCrease = 42;
constexpr float defaultGloss = 0.3f;

float NumberOr(const Yaml& part, std::string_view key, float otherwise)
{
    const Yaml* value = part.Find(key);
    return value ? float(value->Number()) : otherwise;
}

float Positive(const Yaml& value)
{
    // Number has already refused anything that is not a number, so only the sign is left to check.
    if (value.Number() <= 0)
        value.Expected("a number above 0");
    return float(value.Number());
}

vec3 Vector(const Yaml& value)
{
    // Two numbers leave z at 0. Callers that want a vec2 drop z, so a third number is accepted
    // there and ignored.
    const std::vector<float> numbers = value.Numbers(2, 3);
    return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

template <class Vec>
std::vector<Vec> Points(const Yaml& list, std::size_t least)
{
    std::vector<Vec> points;
    for (const Yaml& item : list.List())
        points.emplace_back(Vector(item));
    // Only neighbours are compared: a, a, b, a becomes a, b, a and counts as three points, though
    // the first and last are equal.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < least)
        list.Expected("at least " + std::to_string(least) + " different points");
    return points;
}

/// Enough that the outline looks round at that radius.
int Sides(const Yaml& part, float radius)
{
    // Radius 100 gives 2 * 13 = 26 sides, and radius 16 gives 10, which is raised to 12. The
    // doubling keeps the default even; a count given by `sides` may be odd and has wider limits.
    const int enough = std::clamp(2 * int(std::round(1.3f * std::sqrt(radius))), 12, 64);
    return std::clamp(int(NumberOr(part, "sides", enough)), 3, 256);
}

vec2 FromPivot(Point onSheet, const SpriteShape& sprite)
{
    // Sheets count y downwards and models upwards, so a point 3 below the pivot gets y = -3.
    return (onSheet - sprite.pivot) * Point(1, -1);
}

Shape Lathed(const Yaml& part, const std::vector<vec2>& profile)
{
    // The widest distance from the axis, on either side of it, decides how many sides the whole
    // turn gets.
    const float radius = std::abs(std::ranges::max(profile, {}, [](vec2 point) { return std::abs(point.x); }).x);
    return model::Lathe(model::RoundCorners(profile, NumberOr(part, "round", 0)), Sides(part, radius));
}

Shape Extruded(const Yaml& part, const Yaml& outline, const Names& names)
{
    const float depth = Positive(part.At("depth")), rounding = NumberOr(part, "round", 0);
    if (outline.IsList())
        return model::Extrude(Points<vec2>(outline, 3), depth, rounding);
    const SpriteShape sprite = names.Shape(outline);
    Shape shape;
    // The polygons are copies, as their points are moved to the pivot in place. Each becomes a
    // slab of its own, and all go into one shape.
    for (Polygon polygon : sprite.outline) {
        for (Point& point : polygon)
            point = FromPivot(point, sprite);
        std::ranges::copy(model::Extrude(polygon, depth, rounding), std::back_inserter(shape));
    }
    return shape;
}

Shape ShapeOf(const Yaml& part, const Names& names)
{
    // The first key found in this order wins, so a part with both `box` and `sphere` is a box.
    if (const Yaml* size = part.Find("box")) {
        const std::vector<float> sides = size->Numbers(3, 3);
        return model::Box(abs(vec3(sides[0], sides[1], sides[2])), NumberOr(part, "round", 0));
    }
    if (const Yaml* radius = part.Find("sphere"))
        return model::Sphere(Positive(*radius), Sides(part, Positive(*radius)));
    if (const Yaml* size = part.Find("cylinder")) {
        // The two numbers are radius and height: [10, 6] gives the profile (0, -3), (10, -3), (10,
        // 3), (0, 3). It runs from bottom to top, which makes Lathe's faces look outwards, and
        // starts and ends on the axis, which closes both ends.
        const vec2 half = abs(vec2(Vector(*size))) * vec2(1, 0.5f);
        return Lathed(part, {{0, -half.y}, {half.x, -half.y}, half, {0, half.y}});
    }
    if (const Yaml* profile = part.Find("lathe"))
        return Lathed(part, Points<vec2>(*profile, 2));
    if (const Yaml* outline = part.Find("extrude"))
        return Extruded(part, *outline, names);
    if (const Yaml* size = part.Find("petal")) {
        const vec2 measures = abs(vec2(Vector(*size)));
        if (measures.x <= 0 || measures.y <= 0)
            size->Expected("a width and a length above 0");
        // Without `depth` a petal is a tenth as thick as it is wide.
        const float depth = part.Find("depth") ? Positive(part.At("depth")) : measures.x / 10;
        return model::Petal(measures.x, measures.y, depth, Sides(part, measures.x / 2));
    }
    if (const Yaml* points = part.Find("tube"))
        return model::Tube(Points<vec3>(*points, 2), Positive(part.At("radius")),
                           Sides(part, Positive(part.At("radius"))));
    part.Refuse("a part needs one of box, sphere, cylinder, lathe, extrude, petal and tube");
}

/// An extruded sprite wears its own picture unless it is told otherwise.
const Yaml* SpriteOf(const Yaml& part)
{
    const Yaml* sprite = part.Find("sprite") ? part.Find("sprite") : part.Find("extrude");
    // `sprite` goes before `extrude`, so `sprite: false` leaves an extruded sprite bare. An
    // outline given as a list of points is no scalar and so names no picture.
    return sprite && sprite->IsScalar() && !sprite->Is("false") ? sprite : nullptr;
}

Projection ProjectionOf(const Yaml& part, const Shape& shape, const Names& names)
{
    const Yaml* sprite = SpriteOf(part);
    const Yaml* wrap = part.Find("wrap");
    if (!sprite)
        return {};
    // The key tells whether the sprite was named by `extrude` itself; only then does the picture
    // have a known place relative to the shape.
    if (sprite->key == "extrude" && !wrap) {
        const SpriteShape drawn = names.Shape(*sprite);
        // The flip of y swaps low and high, so the corners are recombined. An area from (0, 0) to
        // (10, 20) with its pivot at (5, 20) gives (-5, 20) and (5, 0), and thus the bounds (-5,
        // 0) to (5, 20).
        const vec2 topLeft = FromPivot(drawn.area.min, drawn), bottomRight = FromPivot(drawn.area.max, drawn);
        return {Projection::Kind::Front, {topLeft.x, bottomRight.y, 0}, {bottomRight.x, topLeft.y, 0}};
    }
    if (!wrap || wrap->Is("front"))
        return Projection::Over(shape, Projection::Kind::Front);
    if (!wrap->Is("top") && !wrap->Is("around"))
        wrap->Expected("front, top or around");
    return Projection::Over(shape, wrap->Is("top") ? Projection::Kind::Top : Projection::Kind::Around);
}

void Place(model::Vertices& vertices, const Yaml& part)
{
    vec3 scale{1};
    if (const Yaml* value = part.Find("scale"))
        scale = value->IsList() ? Vector(*value) : vec3(float(value->Number()));
    // Besides flattening the part, a 0 would be a divisor for the normals below. The default of 1
    // passes, so At finds the key whenever this refuses.
    if (any(lessThanEqual(scale, vec3(0))))
        part.At("scale").Expected("one or three numbers above 0");
    const engine::Quat rotation = engine::FromAngles(part.Find("rotation") ? Vector(part.At("rotation")) : vec3(0));
    const vec3 offset = part.Find("pos") ? Vector(part.At("pos")) : vec3(0);
    // Scaled first, then turned, then moved: `pos` is neither scaled nor turned by its own part.
    for (vec3& position : vertices.positions)
        position = (offset + rotation * (position * scale)) / unitsPerWorldUnit;
    // Normals are divided by the scale to stay upright on a stretched surface: with scale (2, 1,
    // 1) the direction (1, 1, 0) becomes (0.5, 1, 0), which is then brought to length 1.
    for (vec3& normal : vertices.normals)
        normal = rotation * normalize(normal / scale);
}

template <class T>
void Append(std::string& bytes, const std::vector<T>& items)
{
    // Copies the items as they lie in memory, without a count, so a reader needs the counts from
    // the part's fields.
    bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

Data CompilePart(const Yaml& part, Names& names, std::string& bytes)
{
    part.AllowKeys({"name",  "box",      "sphere", "cylinder", "lathe", "extrude", "tube",
                    "petal", "depth",    "radius", "round",    "sides", "crumple", "faceted",
                    "pos",   "rotation", "scale",  "color",    "gloss", "sprite",  "wrap"});
    Shape shape = ShapeOf(part, names);
    if (shape.empty())
        part.Refuse("the part has no surface");
    // Crumpling moves corners, so it has to come before the projection and the vertices are
    // derived from the shape.
    model::Crumple(shape, NumberOr(part, "crumple", 0));
    const bool isFaceted = part.Find("faceted") && part.At("faceted").Bool();
    model::Vertices vertices = Finish(shape, isFaceted ? 0 : smoothCrease, ProjectionOf(part, shape, names));
    Place(vertices, part);
    // A reader must follow this order: positions, normals, uvs, indices, then the next part. The
    // `vertices` and `indices` counts below tell where each run ends.
    Append(bytes, vertices.positions);
    Append(bytes, vertices.normals);
    Append(bytes, vertices.uvs);
    Append(bytes, vertices.indices);

    const Yaml* color = part.Find("color");
    // The colour is parsed only to refuse a bad one here, where its line is known; the text itself
    // is what gets stored.
    if (color && !engine::Color::Parse(color->Text()))
        color->Expected("a colour in quotes, \"#RRGGBB\" or \"#RRGGBBAA\"");
    Data fields;
    fields.Set("name", part.Find("name") ? part.At("name").Text() : "");
    fields.Set("color", color ? color->Text() : "#FFFFFF").Set("gloss", Rounded(NumberOr(part, "gloss", defaultGloss)));
    fields.Set("vertices", int(vertices.positions.size())).Set("indices", int(vertices.indices.size()));
    if (const Yaml* sprite = SpriteOf(part))
        fields.Set("sprite", names.Path("sprite", *sprite));
    return fields;
}

} // namespace

Asset CompileModel(const Yaml& entry, const std::string& path, Names& names, bool)
{
    Data parts = Data::List();
    std::string bytes;
    // An entry with nothing in it counts as one part without keys, which ShapeOf refuses. The
    // parts' fields and bytes grow in the same order, on which finding a part's bytes depends.
    for (const Yaml& part : entry.OneOrMany())
        parts.Add(CompilePart(part, names, bytes));
    return {entry.where, path, "model", Data().Set("parts", parts), std::move(bytes)};
}

} // namespace pack
