/*
 * Turns the value of a `collider` or `trigger` key into the shape fields of a collider.
 * CompileColliderShape decides for each entry whether Fit derives the form from an outline, or
 * whether the written numbers are converted by Lengths. Outlines stay in canvas units until
 * PointData or Rounded divides them by the plan's unit. Keys that do not concern the shape are
 * handed back for the caller to compile.
 */
#include "tools/pack/template/Colliders.h"

#include "tools/pack/template/FieldCompiler.h"
#include "tools/pack/template/Layout.h"

namespace pack {
namespace {

// In canvas units, as the hull is simplified before it is converted.
constexpr float hullTolerance = 3;

Data PointData(Point point, const Plan& plan)
{
    return ListOf(point.x / plan.Unit(), point.y / plan.Unit());
}

Data PolygonsData(const std::vector<Polygon>& polygons, const Plan& plan)
{
    Data list;
    for (const Polygon& polygon : polygons) {
        Data points;
        for (Point point : polygon)
            points.Add(PointData(point, plan));
        list.Add(points);
    }
    return list;
}

/// Sets the fields of a collider of this form that fits the outline.
void Fit(const std::string& form, const std::vector<Polygon>& outline, const Plan& plan, Data& shape)
{
    // All pieces are pooled, so a hull, box, circle or capsule spans the whole of an outline that
    // has several.
    Polygon all;
    for (const Polygon& polygon : outline)
        all.insert(all.end(), polygon.begin(), polygon.end());
    const Box bounds = BoundsOf(all);
    if (form == "outline" || form == "polygon") {
        shape.Set("polygon", PolygonsData(outline, plan));
    } else if (form == "hull") {
        const Polygon hull = ConvexHull(all), simple = Simplified(hull, hullTolerance);
        // A small hull can lose so many points that no polygon is left; then the full one is used.
        shape.Set("polygon", PolygonsData({simple.size() >= 3 ? simple : hull}, plan));
    } else if (form == "edge") {
        Data loop = PolygonsData(outline, plan).At(0);
        // Repeating the first point closes the loop: four corners become five points. Of several
        // polygons the first is taken.
        shape.Set("edge", loop.Add(Data(loop.At(0))));
    } else {
        // Half the mean of width and height: 40 by 60 gives 25.
        const float radius = (bounds.Size().x + bounds.Size().y) / 4;
        shape.Set(form, form == "circle" ? Rounded(radius / plan.Unit()) : PointData(bounds.Size(), plan));
        shape.Set("offset", PointData(bounds.Middle(), plan));
    }
}

std::vector<Polygon> OwnOutline(const Yaml& source, const Plan& plan)
{
    // value_or reads `place` even when there is a sprite, so it needs this test around it.
    if (plan.place)
        return OutlineOn(plan, plan.sprite.value_or(*plan.place));
    if (plan.size.x <= 0 || plan.size.y <= 0)
        source.Refuse("'" + source.scalar + "' needs the node to have a sprite, a place or a size");
    // Puts the pivot at the origin: a size of 80 by 40 with the pivot at 0.5, 0.5 starts at -40,
    // -20.
    return {Box::At(-plan.pivot * plan.size, plan.size).Corners()};
}

/// A number, or lists of them however deep, from canvas units into the node's.
Data Lengths(const Yaml& value, const Plan& plan, int depth)
{
    if (depth == 0)
        return Rounded(value.Number() / plan.Unit());
    // Called for its check that there are two numbers; the result is not needed.
    if (depth == 1)
        value.Numbers(2, 2);
    Data list = Data::List();
    for (const Yaml& item : value.List())
        list.Add(Lengths(item, plan, depth - 1));
    return list;
}

} // namespace

ColliderSource CompileColliderShape(const Yaml& source, const Plan& plan, Names& names)
{
    // How deep the lists of each key's numbers are.
    static const std::map<std::string, int> depths{{"circle", 0},  {"box", 1},  {"capsule", 1}, {"offset", 1},
                                                   {"polygon", 2}, {"edge", 2}, {"outline", 2}, {"hull", 2}};
    // The empty map keeps the position of the source, so that complaints about it can point there.
    ColliderSource result{Data::Map(), {Yaml::Kind::Map, source.where}};
    if (!source.IsMap()) {
        if (!depths.contains(source.scalar) || source.Is("offset"))
            source.Expected("outline, hull, box, circle, capsule, edge or a map");
        Fit(source.scalar, OwnOutline(source, plan), plan, result.shape);
        return result;
    }

    for (const Yaml& entry : source.items) {
        // The order of the tests matters. `box: true` fits the node itself and must be caught
        // before `box: coin`, which fits the shape of that name; `box: [40, 20]` gives lengths.
        // `offset` is kept out of both fittings because it is no form.
        const auto depth = depths.find(entry.key);
        if (depth == depths.end())
            result.otherFields.items.push_back(entry);
        else if (entry.Is("true") && entry.key != "offset")
            Fit(entry.key, OwnOutline(entry, plan), plan, result.shape);
        else if (entry.key == "outline" || entry.key == "hull" ||
                 (entry.IsScalar() && !entry.AsNumber() && entry.key != "offset"))
            Fit(entry.key, OutlineOn(plan, names.Shape(entry)), plan, result.shape);
        else if (entry.IsMap())
            result.shape.Set(entry.key,
                             FieldCompiler(plan, names)
                                 .Value(entry, depth->second == 2 ? Data().Set("list", "vec2")
                                                                  : Data(depth->second == 1 ? "vec2" : "float")));
        else
            result.shape.Set(entry.key, Lengths(entry, plan, depth->second));
    }
    // With an offset the size must exceed 1, without one it must exceed 0; otherwise no form was
    // given.
    if (result.shape.Size() == size_t(result.shape.Has("offset")))
        source.Refuse("a collider needs a form: outline, hull, box, circle, capsule, polygon or edge");
    return result;
}

} // namespace pack
