/*
 * Walks the values written for a node's fields side by side with their schema, and refuses what
 * does not fit it. Struct and Value call each other down through nested types; plain types go to
 * Plain, which sends vectors to Vector and types it does not know to Untyped. Points given on the
 * sheet pass through Converted, which reads the node's pivot and anchor from the plan, so the node
 * must be laid out first.
 */
#include "tools/pack/template/FieldCompiler.h"

#include <algorithm>
#include <fmt/format.h>

namespace pack {

Data FieldCompiler::Struct(const Yaml& values, const Data& schema, const std::string& owner)
{
    Data fields = Data::Map();
    for (const Yaml& entry : values.Entries()) {
        if (!schema.Has(entry.key))
            entry.Refuse(
                fmt::format("{} has no field '{}'; it has {}", owner, entry.key, fmt::join(schema.Keys(), ", ")));
        fields.Set(entry.key, Value(entry, schema[entry.key]));
    }
    return fields;
}

Data FieldCompiler::Value(const Yaml& value, const Data& type)
{
    // A type is either the name of a plain type or a map with one of struct, asset, enum or list;
    // a map with none of the first three is read as a list.
    if (type.Is(Data::Kind::String))
        return Plain(value, type.AsString());
    if (type.Has("struct"))
        return Struct(value, type["struct"], value.key.empty() ? "this" : value.key);
    if (type.Has("asset"))
        return value.kind == Yaml::Kind::Null ? Data() : names.Path(type["asset"].AsString(), value);
    if (type.Has("enum")) {
        if (std::ranges::count(type["enum"].Items(), Data(value.Text())) == 0)
            value.Expected("one of " + type["enum"].ToJson());
        return value.Text();
    }
    // One map can stand for a whole list of points, such as those along a path, so it is caught
    // before the value is read as a list.
    if (value.IsMap() && (type["list"] == "vec2" || type["list"] == "vec3"))
        return Points(value);
    Data list = Data::List();
    for (const Yaml& item : value.List())
        list.Add(Value(item, type["list"]));
    return list;
}

Data FieldCompiler::Plain(const Yaml& value, const std::string& type)
{
    if (type == "bool")
        return value.Bool();
    if (type == "int")
        return value.Integer();
    if (type == "float" && value.IsMap()) {
        value.AllowKeys({"x", "y", "in"});
        const int axis = value.Find("x") ? 0 : 1;
        // The number is put on both axes and only the wanted one is read back, which works because
        // no conversion mixes x with y.
        return Rounded(Converted(Point(float(value.At(axis == 0 ? "x" : "y").Number())), value)[axis]);
    }
    if (type == "float")
        return value.Number();
    if (type == "string")
        return value.Text();
    if (type.starts_with("vec"))
        return Vector(value, size_t(type.back() - '0'));
    if (type == "color") {
        if (!value.IsList() && !engine::Color::Parse(value.scalar))
            value.Expected("a colour in quotes, \"#RRGGBB\" or \"#RRGGBBAA\"");
        return value.IsList() ? Vector(value, 4) : value.Text();
    }
    if (type == "node") {
        if (!plan.Follow(value.Text()))
            value.Refuse("there is no node '" + value.Text() + "' from here");
        return value.Text();
    }
    if (type == "clip") {
        if (!value.Text().empty())
            names.Path("clip", value);
        return value.Text();
    }
    return Untyped(value);
}

Data FieldCompiler::Vector(const Yaml& value, size_t size)
{
    // A map names a place on the sheet and yields two numbers, for a vec3 too. Vectors of four
    // have no such form.
    if (value.IsMap() && size < 4) {
        value.AllowKeys({"at", "in"});
        const Point point = Converted(SheetPoint(value.At("at"), names), value);
        return ListOf(point.x, point.y);
    }
    Data list;
    for (float number : value.Numbers(size == 3 ? 2 : size, size))
        list.Add(Rounded(number, 6));
    return list;
}

Data FieldCompiler::Points(const Yaml& value)
{
    value.AllowKeys({"path", "every", "outline", "at", "in"});
    Polygon points;
    if (const Yaml* path = value.Find("path")) {
        const Yaml* every = value.Find("every");
        // The negated comparison also refuses a NaN.
        if (every && !(every->Number() >= 1))
            every->Expected("a spacing of at least 1");
        points = names.PointsAlong(*path, every ? every->Number() : 0);
    } else if (value.Find("every")) {
        value.At("every").Refuse("only points along a path are spaced");
    } else if (const Yaml* sprite = value.Find("outline"))
        std::ranges::reverse(points = names.Shape(*sprite).outline[0]);
    else
        for (const Yaml& item : value.At("at").List())
            points.push_back(SheetPoint(item, names));

    Data list = Data::List();
    // Each conversion turns y over and with it the winding, so the outline above was reversed to
    // come out wound as it was drawn.
    for (Point onSheet : points) {
        const Point point = Converted(onSheet, value);
        list.Add(ListOf(point.x, point.y));
    }
    return list;
}

Data FieldCompiler::Untyped(const Yaml& value)
{
    if (value.IsScalar()) {
        if (value.key == "shader" || value.key == "sprite" || value.key == "texture")
            return names.Path(value.key, value);
        // Quotes keep a scalar as text: "12" stays a string, while a bare 12 becomes a number.
        if (!value.isQuoted && (value.Is("true") || value.Is("false")))
            return value.Bool();
        return !value.isQuoted && value.AsNumber() ? Data(value.Number()) : Data(value.scalar);
    }
    Data result = value.IsList() ? Data::List() : value.IsMap() ? Data::Map() : Data();
    for (const Yaml& item : value.items)
        value.IsList() ? result.Add(Untyped(item)) : result.Set(item.key, Untyped(item));
    return result;
}

Point FieldCompiler::Converted(Point onSheet, const Yaml& value) const
{
    const Yaml* space = value.Find("in");
    if (!space || space->Is("self"))
        return plan.ToLocal(onSheet);
    if (space->Is("parent"))
        return plan.ToAnchored(onSheet);
    if (space->Is("world"))
        return (onSheet - screenBox.Middle()) * Point(1, -1) / unitsPerWorldUnit;
    // On a screen that reaches from 0 to 600, y 100 on the sheet becomes 500, counted from the
    // bottom.
    if (space->Is("screen"))
        return {onSheet.x, screenBox.max.y - onSheet.y};
    // No return follows, so Expected must not come back.
    space->Expected("self, parent, world or screen");
}

} // namespace pack
