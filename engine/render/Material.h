#pragma once

#include "engine/core/Data.h"

#include <memory>

namespace engine {

struct AssetData;
class Fields;

/// GLSL text that changes how something is drawn; see docs/formats/shaders.md.
struct Shader {
    static constexpr std::string_view assetKind = "shader";
    static std::shared_ptr<Shader> Decode(const AssetData& data, std::string_view path);

    std::string source;
};

/// A shader with one object's values for its inputs. An input that was never set is zero.
class Material {
public:
    std::shared_ptr<Shader> shader;
    /// How far beyond its rectangle the shader may draw a picture, as a share of its size.
    float margin = 0;

    void Set(std::string_view name, float value) { inputs.Set(name, value); }
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    float Float(std::string_view name) const { return Vector(name).x; }
    Vec4 Vector(std::string_view name) const;
    Color ColorOf(std::string_view name) const;

    void Describe(Fields& fields);
    bool operator==(const Material&) const = default;

private:
    Data inputs;
};

} // namespace engine
