/*
 * Turns JSON text into a tree of Data and back, and checks the kind on typed reads. Parsing passes
 * through the library's ordered tree and FromTree, writing through ToTree. A map keeps its keys
 * and its values in two vectors, so whatever changes one must keep the other in step by index. Add
 * and Set go through Become, which makes a null into a container; typed reads end in Expect or At,
 * which throw DataError.
 */
#include "engine/core/Data.h"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

const char* NameOf(Data::Kind kind)
{
    // Indexed by the kind's number, so the order must stay that of Data::Kind.
    constexpr const char* names[] = {"nothing", "true or false", "a number", "a text", "a list", "a map"};
    return names[static_cast<int>(kind)];
}

bool IsInt(double number)
{
    return std::abs(number) <= std::numeric_limits<int>::max() && number == std::floor(number);
}

Data FromTree(const Json& json)
{
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_null())
        return {};
    Data data = json.is_array() ? Data::List() : Data::Map();
    for (auto item = json.begin(); item != json.end(); ++item)
        json.is_array() ? data.Add(FromTree(*item)) : data.Set(item.key(), FromTree(*item));
    return data;
}

Json ToTree(const Data& data)
{
    Json json;
    switch (data.GetKind()) {
    case Data::Kind::Null:
        break;
    case Data::Kind::Bool:
        return data.AsBool();
    case Data::Kind::Number:
        // Whole numbers within int's range are written as integers, so 3.0 gives 3 and not 3.0.
        return IsInt(data.AsDouble()) ? Json(data.AsInt()) : Json(data.AsDouble());
    case Data::Kind::String:
        return data.AsString();
    case Data::Kind::List:
        json = Json::array();
        for (const Data& item : data.Items())
            json.push_back(ToTree(item));
        break;
    case Data::Kind::Map:
        json = Json::object();
        for (std::size_t i = 0; i < data.Size(); ++i)
            json[data.Keys()[i]] = ToTree(data.At(i));
        break;
    }
    return json;
}

} // namespace

Data::Data() = default;
Data::Data(bool value) : kind(Kind::Bool), number(value) {}
Data::Data(int value) : kind(Kind::Number), number(value) {}
Data::Data(double value) : kind(Kind::Number), number(value) {}
Data::Data(const char* value) : kind(Kind::String), text(value) {}
Data::Data(std::string value) : kind(Kind::String), text(std::move(value)) {}
Data::Data(Vec2 value)
{
    // The object starts as null, and the first Add makes it a list.
    Add(value.x).Add(value.y);
}
Data::Data(Vec3 value)
{
    Add(value.x).Add(value.y).Add(value.z);
}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;
// Kinds are compared too, so true differs from 1 although both hold the number 1. Maps with the
// same pairs in another order also differ.
bool Data::operator==(const Data&) const = default;

Data Data::List()
{
    Data data;
    data.Become(Kind::List);
    return data;
}

Data Data::Map()
{
    Data data;
    data.Become(Kind::Map);
    return data;
}

Data Data::FromJson(std::string_view text)
{
    // The text may come from outside, and converting it recurses.
    constexpr int deepest = 1000;
    // Throwing here stops the parser before the tree grows deeper. DataError is no
    // Json::exception, so it passes the catch below unchanged.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth < deepest ? true : throw DataError("nested too deeply");
    };
    try {
        return FromTree(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

std::string Data::ToJson() const
{
    // Writes one compact line. Broken UTF-8 becomes the replacement character, where the library's
    // default would throw.
    return ToTree(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Data::Expect(Kind wanted) const
{
    if (kind != wanted)
        throw DataError(fmt::format("expected {}, found {}", NameOf(wanted), NameOf(kind)));
}

void Data::Become(Kind container)
{
    // Only a null changes its kind. Anything else must already be the wanted container, so Add on
    // a map throws.
    if (IsNull())
        kind = container;
    Expect(container);
}

bool Data::AsBool() const
{
    Expect(Kind::Bool);
    return number != 0;
}

double Data::AsDouble() const
{
    Expect(Kind::Number);
    return number;
}

int Data::AsInt() const
{
    // 2.5 and 3000000000 both throw here; nothing is rounded or cut to fit.
    if (!IsInt(AsDouble()))
        throw DataError("expected a whole number");
    return static_cast<int>(number);
}

float Data::AsFloat() const
{
    return static_cast<float>(AsDouble());
}

const std::string& Data::AsString() const
{
    Expect(Kind::String);
    return text;
}

Vec2 Data::AsVec2() const
{
    // Further items are ignored: [1, 2, 3] gives (1, 2). A text or a null has no items, so At(0)
    // throws.
    return {At(0).AsFloat(), At(1).AsFloat()};
}
Vec3 Data::AsVec3() const
{
    return {AsVec2(), Size() > 2 ? At(2).AsFloat() : 0};
}
Vec4 Data::AsVec4() const
{
    // At(3) demands four items, so the z that AsVec3 fills in for a pair never gets through.
    return {AsVec3(), At(3).AsFloat()};
}

Color Data::AsColor() const
{
    if (Is(Kind::List)) {
        const Vec4 parts = AsVec4();
        return {parts.r, parts.g, parts.b, parts.a};
    }
    if (const auto color = Color::Parse(AsString()))
        return *color;
    throw DataError(fmt::format("\"{}\" is not a colour", text));
}

const Data& Data::At(std::size_t index) const
{
    if (index >= items.size())
        throw DataError(fmt::format("expected a list of at least {}", index + 1));
    return items[index];
}

const Data& Data::operator[](std::string_view key) const
{
    // Static, so that the reference outlives the call. As a null has no keys, lookups can be
    // chained: data["a"]["b"] is null when "a" is missing.
    static const Data nothing;
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nothing : items[found - keys.begin()];
}

bool Data::Has(std::string_view key) const
{
    // True also for a key whose value is null, which operator[] alone cannot tell from a missing
    // one.
    return std::ranges::find(keys, key) != keys.end();
}

Data& Data::Add(Data item)
{
    Become(Kind::List);
    items.push_back(std::move(item));
    return *this;
}

Data& Data::Set(std::string_view key, Data value)
{
    Become(Kind::Map);
    // A known key keeps its place in the order and only its value is replaced.
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
        items[found - keys.begin()] = std::move(value);
    } else {
        keys.emplace_back(key);
        items.push_back(std::move(value));
    }
    return *this;
}

} // namespace engine
