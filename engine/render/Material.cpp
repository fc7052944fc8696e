/*
 * Keeps shader inputs as loose data and settles their type on reading. Set stores a vector as a
 * list of four numbers, while Vector also takes a single number or a colour string.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace engine {

std::shared_ptr<Shader> Shader::Decode(const AssetData& data, std::string_view)
{
    return std::make_shared<Shader>(std::string(data.bytes.begin(), data.bytes.end()));
}

void Material::Set(std::string_view name, Vec4 value)
{
    inputs.Set(name, Data().Add(value.x).Add(value.y).Add(value.z).Add(value.w));
}

Vec4 Material::Vector(std::string_view name) const
{
    const Data& input = inputs[name];
    // A single number goes into x, where Float looks for it: 0.5 becomes 0.5, 0, 0, 0.
    if (input.Is(Data::Kind::Number))
        return {input.AsFloat(), 0, 0, 0};
    if (input.Is(Data::Kind::String)) {
        const Color color = input.AsColor();
        return {color.r, color.g, color.b, color.a};
    }
    Vec4 value;
    // Shorter lists are read as far as they go, and entries after the fourth are ignored.
    for (int part = 0; part < std::min<int>(input.Size(), 4); ++part)
        value[part] = input.At(part).AsFloat();
    return value;
}

Color Material::ColorOf(std::string_view name) const
{
    const Vec4 value = Vector(name);
    return {value.x, value.y, value.z, value.w};
}

void Material::Describe(Fields& fields)
{
    fields("shader", shader);
    fields("margin", margin);
    fields("inputs", inputs);
}

} // namespace engine
